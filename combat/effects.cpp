// The battle's share of the effects service, and two ways to show an effect.

#include "combat/effects.h"

#include "combat/enemy.h"
#include "combat/game_manager.h"
#include "combat/main_ui.h"
#include "core/vfx.h"
#include "platform/render/image.h"
#include "platform/scene/describe.h"

void combat::replay(Object& effect) {
    effect.hide();
    effect.show();
}

// The copy is placed and scaled before it is shown, so it never appears at the template's own
// place. Showing it explicitly lets the template itself stay hidden.
platform::Object& combat::spawn(const Object& original, Object& parent, Vec3 position, Vec3 scale) {
    Object& copy = original.copy(&parent);
    copy.set_position(position);
    copy.set_scale(scale);
    copy.show();
    return copy;
}

namespace core {

void VFX::describe_battle_effects(Description<VFX> type) {
    DECLARE(type, Damaged_RedWarning, Monster_Dead_VFX, Wink, DeadGold_VFX, DeadGold_VFX_Co);
}

Routine VFX::Damaged_RedWarning() {
    RedWarningImage->show();
    co_await seconds(RedWarningTime);
    RedWarningImage->hide();
}

// Fades the dead monster, then clears the way for the next one. The state stays `Dead` through all
// the waits and returns to `Normal` just before `ChoiceEnemy` may run.
Routine VFX::Monster_Dead_VFX() {
    constexpr int dimming_steps = 3;
    constexpr Color step = Color::bytes(255, 255, 255, 50);

    const Ref<combat::Enemy_New> enemy = Enemy->get<combat::Enemy_New>();
    const Ref<platform::Sprite> sprite = enemy->Enemy_Image->get<platform::Sprite>();
    const Color before = sprite->color;

    enemy->monsterstats = combat::MonsterStats::Dead;
    for (int dimmed = 0; dimmed < dimming_steps; ++dimmed) {
        Color& tint = sprite->color;
        // Alpha drops by 50 of 255 a step, so an opaque sprite goes through 205 and 155 to 105.
        tint = {tint.r - step.r, tint.g - step.g, tint.b - step.b, tint.a - step.a};
        co_await seconds(EnemyDeadWhiteTime);
    }
    co_await seconds(EnemyDeadWhiteTimeLast);

    // Read after the fade, so a rematch offer that opened meanwhile counts. In that case the
    // sprite stays visible in the default colour; otherwise it regains its own colour, ready for
    // the next monster, and is hidden.
    const bool rematch = enemy->MainUI->BossRevival->is_shown();
    sprite->color = rematch ? Color{} : before;
    sprite->set_shown(rematch);
    enemy->monsterstats = combat::MonsterStats::Normal;
    // Once the stage has ended no further monster is called in.
    if (GameManager->get<combat::GameManager>().stageend != combat::StageEnd::End) {
        enemy->ChoiceEnemy();
    }
}

// Ten blinks of 0.2 seconds take about two seconds, and the target is left hidden at the end.
Routine VFX::Wink(Ref<Object> target) {
    constexpr int blinks = 10;
    for (int blink = 0; blink < blinks; ++blink) {
        target->hide();
        co_await seconds(0.1f);
        target->show();
        co_await seconds(0.1f);
    }
    target->hide();
}

void VFX::DeadGold_VFX() {
    // Started by name, so the routine has to stay declared in `describe_battle_effects`.
    start("DeadGold_VFX_Co");
}

Routine VFX::DeadGold_VFX_Co() {
    combat::replay(*DeadGold_Ob);
    co_await seconds(2.0f);
    DeadGold_Ob->hide();
}

}  // namespace core
