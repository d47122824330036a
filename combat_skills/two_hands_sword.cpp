/*
 * Drives the sword through its clips, from wind-up to blows to recovery and back to idle. The
 * frame handler turns automatic attacks and button presses into clicks, and obeys the weapon
 * manager's commands to hide or to stand. What a click does depends on the clip that is playing,
 * not on PS. A click during the wind-up or a blow sets Attack_Ready, which After_Impact reads to
 * choose between another blow and the recovery.
 */
#include "combat_skills/two_hands_sword.h"

#include "combat/enemy.h"
#include "combat_skills/weapon_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/describe.h"

namespace combat_skills {

// The resting place of a hidden sword, 461 units below the raised one. Do_Stand also starts from
// here.
constexpr Vec3 lowered{102, -700, 5230};
constexpr Vec3 raised{102, -239, 5265};

void TwoHandsSword_Ani::describe(Description<TwoHandsSword_Ani> type) {
    HeldWeapon::describe(type);
    DECLARE(type, Idle, Ready, Impact, Impact2, End, Hide, Stand, audiosource, AttackSound, PS,
            Attack_Ready, EE);
    DECLARE(type, TwoHandsSword_Click, Play_Ready, Play_Impact, After_Impact, Play_End, Play_Idle,
            Play_Hide, Play_Stand, Do_Stand, NextAnimWait);
}

void TwoHandsSword_Ani::on_start() {
    Play_Idle();
}

void TwoHandsSword_Ani::on_frame() {
    if (take_auto_attack()) {
        TwoHandsSword_Click();
    }
    if (WeaponManager->weaponaction == WeaponAction::Hide) {
        Play_Hide();
    } else if (WeaponManager->weaponaction == WeaponAction::Ready) {
        Play_Stand();
    } else if (attacks_allowed() && WeaponManager->ispressedbutton == IsPressdButton::On) {
        // Consumed here so that one press asks for one blow. While attacks are not allowed the
        // press is left as it is.
        WeaponManager->ispressedbutton = IsPressdButton::Off;
        TwoHandsSword_Click();
    }
}

void TwoHandsSword_Ani::TwoHandsSword_Click() {
    if (!has_uses()) {
        return;
    }
    if (animation->is_playing(Idle)) {
        Play_Ready();
    } else if (animation->is_playing(Ready) || animation->is_playing(Impact) ||
               animation->is_playing(Impact2)) {
        // Further clicks set the same flag, so three clicks during one blow still queue a single
        // blow.
        Attack_Ready = true;
    } else if (animation->is_playing(End)) {
        // A click during the recovery strikes at once, without a new wind-up.
        Play_Impact();
    }
}

void TwoHandsSword_Ani::Play_Ready() {
    animation->play(Ready);
    Attack_Ready = false;
    PS = PlayerStats::Ready;
}

void TwoHandsSword_Ani::Play_Impact() {
    // Cleared as the blow begins, so only a click made during this blow can bring on the next.
    Attack_Ready = false;
    Enemy->ButtonOnDamage();
    EE = random().range(0, 2);
    const std::string& blow = EE == 0 ? Impact : Impact2;
    // Set anew for each blow, so a change of attack speed shows from the next blow on.
    animation->set_speed(blow, attack_speed());
    animation->play(blow);
    audiosource->play_once(AttackSound);
    PS = PlayerStats::Impact;
}

void TwoHandsSword_Ani::After_Impact() {
    // The uses are checked again because they may have run out since the click was queued.
    if (Attack_Ready && has_uses()) {
        Play_Impact();
    } else {
        Play_End();
    }
}

void TwoHandsSword_Ani::Play_End() {
    animation->play(End);
    PS = PlayerStats::End;
}

void TwoHandsSword_Ani::Play_Idle() {
    Attack_Ready = false;
    animation->play(Idle);
    PS = PlayerStats::Idle;
}

void TwoHandsSword_Ani::Play_Hide() {
    object().set_position(lowered);
    animation->set_speed(Hide, 1);
    animation->play(Hide);
    // Jumps to the end of the clip, so calling this in each frame while the command stays at Hide
    // keeps the same pose.
    animation->set_progress(1);
    WeaponManager->animation_playing = Animation_Playing::Off;
}

void TwoHandsSword_Ani::Play_Stand() {
    start("Do_Stand");
}

Routine TwoHandsSword_Ani::Do_Stand() {
    object().set_position(lowered);
    animation->play(Stand);
    // Runs alongside this routine and is not awaited: the sword is raised after 0.1 seconds, while
    // attacks wait for the whole clip.
    start(NextAnimWait(animation->length(Stand)));
    // Cleared before the wait; otherwise the next frame would find the command still at Ready and
    // start another stand.
    WeaponManager->weaponaction = WeaponAction::None;
    co_await seconds(0.1f);
    object().set_position(raised);
}

Routine TwoHandsSword_Ani::NextAnimWait(float wait_time) {
    WeaponManager->animation_playing = Animation_Playing::On;
    co_await seconds(wait_time);
    allow_attacks(true);
    WeaponManager->animation_playing = Animation_Playing::Off;
    Play_Idle();
}

}  // namespace combat_skills
