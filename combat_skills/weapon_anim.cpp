/*
 * Turns the command in weaponaction into clips on the model in hand. The frame handler reads the
 * command and starts a clip; for an attack, the clip's own events then call Start_Ani, which deals
 * the hit, and Check_End, which may cut the swing short. Readying, reloading and hiding go through
 * NextAnimWait, which holds attacks back until the clip's time is over. The Input methods only
 * pass requests to the weapon manager or set the command, which the frame handler acts on.
 */
#include "combat_skills/weapon_anim.h"

#include "combat/enemy.h"
#include "combat/game_manager.h"
#include "combat/infinity_attack.h"
#include "combat_skills/weapon_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/describe.h"

namespace combat_skills {

void Weapon_Anim::describe(Description<Weapon_Anim> type) {
    HeldWeapon::describe(type);
    declare(type, "weaponmanager", &Weapon_Anim::WeaponManager);
    DECLARE(type, AttackAnim_1, AttackAnim_2, Ready, Reload, Hide, weaponanitype, ReadyAnimSpeed,
            audiosource, attacksource, Attack_1Sound, Attack_2Sound, ReadySound, ReloadSound,
            muzzle, muzzle_2, BeforeHand, AttackAnimSpeed);
    DECLARE(type, Act_Ready, Act_Attack_1, Act_Attack_2, Act_Reload, Act_Hide, Start_Ani, Check_End,
            Input_Ready, Input_Attack, Input_Hide, Input_Reload);
    DECLARE(type, NextAnimWait, flashthemuzzle, flashthemuzzle_2);
}

void Weapon_Anim::on_start() {
    WeaponManager->animation_playing = Animation_Playing::Off;
}

void Weapon_Anim::on_frame() {
    // The order matters: until checkfirst holds, take_auto_attack is not even called.
    if (GameManager->checkfirst && take_auto_attack()) {
        Input_Attack();
    }
    switch (WeaponManager->weaponaction) {
        case WeaponAction::Attack:
            if (attacks_allowed() && has_uses()) {
                // BeforeHand tells which clip ran last, so a weapon with two clips takes the other
                // one. From the initial false the order is second, first, second; a weapon with
                // one clip stays with the first.
                weaponanitype == WeaponAniType::Two && !BeforeHand ? Act_Attack_2()
                                                                   : Act_Attack_1();
            }
            break;
        case WeaponAction::Ready:
            Act_Ready();
            break;
        case WeaponAction::Reload:
            // While another clip holds the weapon the command simply stays, and the reload begins
            // in the first frame that finds it free.
            if (WeaponManager->animation_playing == Animation_Playing::Off && attacks_allowed()) {
                Act_Reload();
            }
            break;
        case WeaponAction::Hide:
            Act_Hide();
            break;
        case WeaponAction::None:
            break;
    }
}

void Weapon_Anim::Act_Attack_1() {
    swing(false);
}

void Weapon_Anim::Act_Attack_2() {
    swing(true);
}

void Weapon_Anim::swing(bool second_clip) {
    // An attack command may last for many frames, so a swing under way is left to finish.
    // BeforeHand changes only when a clip really starts, because Start_Ani uses it to pick the
    // speed, sound and flash of the running clip.
    if (!animation->is_playing(AttackAnim_1) && !animation->is_playing(AttackAnim_2)) {
        BeforeHand = second_clip;
        animation->play(second_clip ? AttackAnim_2 : AttackAnim_1);
    }
}

void Weapon_Anim::Act_Ready() {
    // Taken at once, so that the next frame does not start the clip again.
    WeaponManager->weaponaction = WeaponAction::None;
    animation->set_speed(Ready, ReadyAnimSpeed);
    animation->play(Ready);
    // A faster clip ends sooner, so the wait is divided by the speed: 1.2 seconds at speed 2 make
    // 0.6. The speed must not be 0.
    start(NextAnimWait(animation->length(Ready) / ReadyAnimSpeed));
    audiosource->play_once(ReadySound);
}

void Weapon_Anim::Act_Reload() {
    animation->play(Reload);
    start(NextAnimWait(animation->length(Reload)));
    audiosource->play_once(ReloadSound);
}

void Weapon_Anim::Act_Hide() {
    animation->play(Hide);
    start(NextAnimWait(animation->length(Hide)));
}

Routine Weapon_Anim::NextAnimWait(float wait_time) {
    WeaponManager->animation_playing = Animation_Playing::On;
    // The two marks serve different checks in the frame handler: allow_attacks governs attacks and
    // reloads, while animation_playing is looked at for the reload.
    allow_attacks(false);
    co_await seconds(wait_time);
    WeaponManager->animation_playing = Animation_Playing::Off;
    allow_attacks(true);
}

void Weapon_Anim::Start_Ani() {
    Enemy->ButtonOnDamage();
    // Clears the command at the hit. If it has not been set to Attack again by the time Check_End
    // is called, the swing stops there; a player who keeps attacking sees it through.
    WeaponManager->weaponaction = WeaponAction::None;
    AttackAnimSpeed = attack_speed();
    animation->set_speed(BeforeHand ? AttackAnim_2 : AttackAnim_1, AttackAnimSpeed);
    // Only the sound is dropped during an infinite attack; the hit and the flash still take place.
    if (!InfinityAttack->OnInfiniteAttackTime) {
        attacksource->play_once(BeforeHand ? Attack_2Sound : Attack_1Sound);
    }
    start(BeforeHand ? flashthemuzzle_2() : flashthemuzzle());
}

void Weapon_Anim::Check_End() {
    if (WeaponManager->weaponaction != WeaponAction::Attack) {
        // Both clips are stopped, so there is no need to know which one was running.
        animation->stop_clip(AttackAnim_1);
        animation->stop_clip(AttackAnim_2);
    }
}

Routine Weapon_Anim::flash(Ref<Object> flare) {
    // A weapon without a flash for this clip ends here, before the flare is touched.
    if (!flare) {
        co_return;
    }
    // A random turn about the view's depth axis makes successive flashes of the same flare look
    // different.
    flare->set_rotation(platform::euler({0, 0, random().range(0.0f, 360.0f)}));
    flare->show();
    co_await seconds(0.05f);
    flare->hide();
}

void Weapon_Anim::Input_Ready() {
    WeaponManager->Input_Ready();
}

void Weapon_Anim::Input_Attack() {
    WeaponManager->Input_Attack();
}

void Weapon_Anim::Input_Hide() {
    WeaponManager->Hide_Weapon();
}

void Weapon_Anim::Input_Reload() {
    WeaponManager->weaponaction = WeaponAction::Reload;
}

}  // namespace combat_skills
