#pragma once

#include <string>

#include "combat_skills/held_weapon.h"
#include "platform/audio/sound.h"

namespace combat_skills {

/// Whether a weapon has one attack clip, or two that take turns.
enum class WeaponAniType { One, Two };

constexpr std::string_view enumerators(WeaponAniType) {
    return "One Two";
}

/// Plays the weapon bar's command on the model in hand. An attack clip's hit event is the player's
/// hit, so the clip's length and speed are the weapon's rate of attack.
class Weapon_Anim : public HeldWeapon {
public:
    static void describe(Description<Weapon_Anim> type);

    /// The names of the clips.
    std::string AttackAnim_1, AttackAnim_2, Ready, Reload, Hide;
    WeaponAniType weaponanitype = WeaponAniType::One;
    float ReadyAnimSpeed = 1;
    Ref<AudioSource> audiosource, attacksource;
    platform::Sound Attack_1Sound, Attack_2Sound, ReadySound, ReloadSound;
    /// The flash of each attack clip; either may be unset.
    Ref<Object> muzzle, muzzle_2;
    /// The last attack begun was the second clip.
    bool BeforeHand = false;
    float AttackAnimSpeed = 0;

    void Act_Ready();
    void Act_Attack_1();
    void Act_Attack_2();
    void Act_Reload();
    void Act_Hide();

    // The attack clips' events: the hit, and the moment at which a released swing ends.
    void Start_Ani();
    void Check_End();

    void Input_Ready();
    void Input_Attack();
    void Input_Hide();
    void Input_Reload();

private:
    void on_start() override;
    void on_frame() override;

    /// Holds attacks back while a clip of that many seconds plays.
    Routine NextAnimWait(float wait_time);
    Routine flashthemuzzle() { return flash(muzzle); }
    Routine flashthemuzzle_2() { return flash(muzzle_2); }
    Routine flash(Ref<Object> flare);
    void swing(bool second_clip);
};

}  // namespace combat_skills
