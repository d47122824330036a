/*
 * Gives the collections code its shared names, declaring platform and core classes ahead so that
 * headers can refer to them without their definitions.
 */
#pragma once

#include "core/keys.h"
#include "core/vocabulary.h"

namespace platform {
class Grid;
class Panel;
class Particles;
class ScrollView;
}  // namespace platform

namespace core {
class Parser;
class Row;
class StatusManager;
class Table;
class Tween;
class VFX;
}  // namespace core

namespace collections {
using namespace platform::vocabulary;
using platform::Image;
using platform::Label;
namespace keys = core::keys;
}  // namespace collections
