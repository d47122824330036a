#pragma once

// The battle's behaviours refer to one another a great deal. Their headers name each other through
// this one, and only the sources include the classes they call.

#include "platform/scene/behaviour.h"

namespace platform {
class AudioSource;
class Bar;
class Image;
class Label;
class Sprite;
}  // namespace platform

namespace core {
class Parser;
class Row;
class StatusManager;
class Tween;
class VFX;
}  // namespace core

namespace rewards_shops {
class Reward_Text;
}

namespace combat_skills {
class SkillManager;
class Taming;
class WeaponManager;
}  // namespace combat_skills

namespace combat {

using namespace platform::vocabulary;
using platform::AudioSource;
using platform::Bar;
using platform::Image;
using platform::Label;
using platform::Sprite;

class Enemy_New;
class GameManager;
class InfinityAttack;
class MainUI;
class Stage;

}  // namespace combat
