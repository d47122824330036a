/*
 * Brings the platform's common names into `slot_machine`. The component classes are only declared
 * here, so code using their members includes their headers.
 */
#pragma once

#include "platform/scene/behaviour.h"

namespace platform {
class Animator;
class AudioSource;
class Image;
class Label;
class Polyline;
class Sprite;
}  // namespace platform

namespace slot_machine {

using namespace platform::vocabulary;

using platform::Animator;
using platform::AudioSource;
using platform::Image;
using platform::Label;
using platform::Polyline;
using platform::Sprite;

}  // namespace slot_machine
