/*
 * Forward-declares platform classes and opens the platform's vocabulary to `core`.
 */
#pragma once

#include "platform/scene/behaviour.h"

namespace platform {
class AudioSource;
class Bar;
class Image;
class Label;
}  // namespace platform

namespace core {
using namespace platform::vocabulary;
}
