#pragma once

#include "combat/enemy.h"
#include "combat/game_manager.h"
#include "combat/main_ui.h"
#include "combat/stage.h"
#include "core/keys.h"
#include "core/parser.h"
#include "core/status_manager.h"
#include "playtest/battle_player.h"
#include "support/game.h"

namespace test {

namespace keys = core::keys;
using playtest::BattleEnd;
using playtest::BattlePlayer;
using playtest::Tactics;

/// A game at the title, with a new save, and short ways into a battle and to its controllers.
class Battle : public Game {
public:
    explicit Battle(playtest::Options options = {}, const Files& files = {});

    /// Chooses a story stage, counting from 0, with all before it cleared.
    void choose_stage(int stage);
    /// Loads the scene, and gets past its first second and any tutorial or opening talk.
    void begin();
    /// Strikes down the monsters before that slot, and returns once its monster can be fought.
    void skip_to(int slot);
    /// Strikes down all the monsters and the boss.
    void win();
    /// Strikes down the monster on screen.
    void kill();
    /// Keeps the monsters from winding up by themselves.
    void calm_monsters();

    combat::GameManager& manager() const { return find<combat::GameManager>(); }
    combat::Stage& stage() const { return find<combat::Stage>(); }
    combat::Enemy_New& enemy() const { return find<combat::Enemy_New>(); }
    combat::MainUI& display() const { return find<combat::MainUI>(); }
    core::StatusManager& figures() const { return find<core::StatusManager>(); }
    core::Parser& tables() const { return find<core::Parser>(); }

private:
    /// Taps through whatever holds the battle up, and attacks nothing.
    void tap_until(const std::function<bool()>& done);
};

}  // namespace test
