// The lobby's three stamina pools: their labels, clocks and refills.

#include "core/stamina.h"
#include "core/wallet.h"
#include "lobby/ui_map_scean.h"
#include "platform/render/label.h"
#include "platform/services/clock.h"

namespace lobby {

namespace keys = core::keys;

namespace {
// In prism, and the same for the story's pool and the tower's.
constexpr int refill_price = 100;
}

void UI_MapScean::Check_Stamina() {
    // Each pool has two labels. The second copies the first one's text, so the pair cannot
    // disagree.
    const auto write = [this](const core::StaminaPool& pool, Label& first, Label& second) {
        first.set_text(pool.text(save()));
        second.set_text(first.text());
    };
    write(core::story_stamina, *StoryStamina, *StoryStamina_Green);
    write(core::daily_dungeon_stamina, *DailyDungeonStamina, *DailyDungeonStamina_Green);
    write(core::tower_stamina, *TowerStamina, *TowerStamina_Green);
}

void UI_MapScean::CheckStoryStaminaLeaveTime() {
    run_clock(core::story_stamina);
}

void UI_MapScean::CheckTowerStaminaLeaveTime() {
    run_clock(core::tower_stamina);
}

// LeftTime is shared by the story's and the tower's clocks, and holds the seconds of whichever ran
// last, so read it straight after the call that is wanted. The labels are rewritten only when the
// tick reports a refill.
void UI_MapScean::run_clock(const core::StaminaPool& pool) {
    const auto tick = pool.tick(save(), engine().clock().now());
    LeftTime = static_cast<float>(tick.seconds_left);
    if (tick.refilled) {
        Check_Stamina();
    }
}

void UI_MapScean::CheckDailyDungeonStaminaLeaveTime() {
    const platform::DateTime today = engine().clock().now().date();
    // Any date other than the saved one fills the pool. Saved on Monday and called on Tuesday, it
    // fills once; further calls on Tuesday find the dates equal.
    if (save().get(keys::StartDailyDungeonStamina) != today) {
        core::daily_dungeon_stamina.fill(save());
        Check_Stamina();
    }
    save().set(keys::StartDailyDungeonStamina, today);
}

void UI_MapScean::Recovery_StoryStamina() {
    buy_refill(core::story_stamina, *StoryStamina_Ob, "RecoveryStoryStamina");
}

void UI_MapScean::Recovery_TowerStamina() {
    buy_refill(core::tower_stamina, *TowerStamina_Ob, "RecoveryTowerStamina");
}

void UI_MapScean::buy_refill(const core::StaminaPool& pool, Object& window, std::string done_term) {
    // The price is taken first, and a refusal leaves both the pool and the window as they were.
    // Past this point the prism is spent, so every path from here must reach the fill.
    if (!core::try_spend(save(), keys::Prism, refill_price)) {
        refuse("NotEnoughPrism");
        return;
    }
    window.hide();
    pool.fill(save());
    Check_Stamina();
    play("reward/claim");
    show_message(std::move(done_term));
}

void UI_MapScean::Open_StoryStamina_Ob() {
    StoryStamina_Ob->show();
}

void UI_MapScean::Open_TowerStamina_Ob() {
    TowerStamina_Ob->show();
}

void UI_MapScean::Close_StoryStamina_Ob() {
    StoryStamina_Ob->hide();
}

void UI_MapScean::Close_TowerStamina_Ob() {
    TowerStamina_Ob->hide();
}

}  // namespace lobby
