#pragma once

// The classes that this folder's headers name. Only the sources include those they call.

#include "platform/scene/behaviour.h"

namespace platform {
class AudioSource;
class ClipPlayer;
class Image;
class Label;
class ScrollView;
}  // namespace platform

namespace core {
class Parser;
class Row;
class StatusManager;
class Tween;
class VFX;
}  // namespace core

namespace combat {
class Enemy_New;
class GameManager;
class InfinityAttack;
class MainUI;
}  // namespace combat

namespace combat_skills {

using namespace platform::vocabulary;
using platform::AudioSource;
using platform::ClipPlayer;
using platform::Image;
using platform::Label;

class CardManager;
class CharacterIcon_Templet;
class SkillManager;
class WeaponIconCombatScene;
class WeaponManager;

}  // namespace combat_skills
