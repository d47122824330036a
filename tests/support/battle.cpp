/*
 * Brings a battle to a chosen point by tapping through it and killing enemies one after another.
 * Call choose_stage before begin, which loads the fight; skip_to and win need a living enemy.
 */
#include "support/battle.h"

namespace test {

Battle::Battle(playtest::Options options, const Files& files) : Game(std::move(options), files) {
    boot();
}

// The stage before counts as the last one cleared, so the chosen one is next in line.
void Battle::choose_stage(int stage) {
    set(keys::Current_Normal_Map_Index, stage);
    set(keys::Clear_Normal_Map_Index, stage - 1);
}

void Battle::begin() {
    load("Combat");
    tap_until([this] { return manager().TimeGo && manager().is_running() && enemy().Live; });
}

void Battle::skip_to(int slot) {
    while (enemy().EnemyOrder < slot) {
        kill();
        // The death needs a frame to take effect before Live is read again.
        frame();
        tap_until([this] { return manager().is_running() && enemy().Live; });
    }
}

void Battle::win() {
    skip_to(combat::Enemy_New::boss_slot);
    kill();
}

// Goes through Damaged, so the usual death follows; enemies immune to skills are struck as by the
// player.
void Battle::kill() {
    figures().Enemy_Current_HP = 1;
    const bool blocks_skills = figures().EnemySkill == "NoCardDamage";
    enemy().Damaged(blocks_skills ? combat::Enemy_New::by_player : combat::Enemy_New::by_skill, 1,
                    "NormalAttack");
}

void Battle::calm_monsters() {
    constexpr int never = 100'000;
    figures().Enemy_CoolTime = never;
    figures().Enemy_TreshMonster_CoolTime = never;
    figures().Enemy_Boss_CoolTime = never;
    enemy().end_wind_up();
}

void Battle::tap_until(const std::function<bool()>& done) {
    BattlePlayer{*this, {.potion_below = 0, .attacks = false, .patience = 60}}.play_until(done);
}

}  // namespace test
