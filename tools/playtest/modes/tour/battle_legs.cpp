// Battles of every kind, and the scenes that lead in and out of them.

#include "combat/rules.h"
#include "core/game_mode.h"
#include "core/items.h"
#include "core/parser.h"
#include "core/scenes.h"
#include "playtest/battle_player.h"
#include "playtest/modes/tour/legs.h"

namespace playtest::tour {
namespace {

namespace scenes = core::scenes;

// Places in a stage's line of monsters, compared with Enemy_New.EnemyOrder by rush_to_slot.
constexpr int model_slot = 4;
constexpr int pet_slot = 6;
constexpr int boss_slot = 8;
// These handlers double as signposts: once one can be pressed, the battle has reached that moment.
constexpr char attack[] = "WeaponManager.Do_AttackButtonDown";
constexpr char capture[] = "Enemy_New.Choice_Boss_Live";
constexpr char take_card[] = "Reward_Text.Close_Character_Get";
constexpr char take_pay[] = "GameManager.Go_Lobby";
constexpr char give_up[] = "GameManager.Go_Loading_Exit_Combat_Dead";

void heal(Visitor& game) {
    game.set("StatusManager.CurHP",
             std::to_string(game.get("StatusManager.MaxHP_Final").whole_number()));
}

/// Plays on with every monster at its last hit point, and the party unhurt.
void rush_until(Visitor& game, const std::function<bool()>& done) {
    // The predicate does the cheating. play_until asks it over and over, and an asking that finds
    // done() false weakens the monster and heals the party before play goes on. done() is asked
    // first, so it sees the state that play left and nothing is altered once it holds.
    BattlePlayer{game, {.patience = 120}}.play_until([&] {
        if (done()) {
            return true;
        }
        if (game.get("Enemy_New.Live").flag() && game.can_press(attack)) {
            // One hit point rather than none, so that the monster still falls to a blow and the
            // battle runs its usual course.
            game.set("StatusManager.Enemy_Current_HP", "1");
        }
        heal(game);
        return false;
    });
}

// Returns while the handler can be pressed but does not press it, which leaves the caller time for
// a picture first.
void rush_to(Visitor& game, std::string_view handler) {
    rush_until(game, [&] { return game.can_press(handler); });
}

void rush_to_slot(Visitor& game, int slot) {
    // The order is compared with >=, so a slot that slips by between two askings still ends the
    // wait. The other two conditions keep it from ending in the gap between monsters, when there
    // is nothing to show or to attack.
    rush_until(game, [&] {
        return game.get("Enemy_New.EnemyOrder").whole_number() >= slot &&
               game.get("Enemy_New.Live").flag() && game.can_press(attack);
    });
    // Or the cards might finish it before its picture is taken.
    game.set("StatusManager.Enemy_Current_HP",
             std::to_string(game.get("StatusManager.EnemyMaxHP_Final").whole_number()));
}

/// From the lobby, by its button for that mode. An empty name passes the loading screen by.
void set_out(Visitor& game, std::string_view handler, std::string_view name = {}) {
    // The glimpse has to fall between the two waits: before the first the loading screen is not up
    // yet, and after the second it has gone.
    game.go(handler);
    game.wait_for_scene(scenes::enter_combat);
    if (!name.empty()) {
        game.glimpse(name);
    }
    game.wait_for_scene(scenes::combat);
}

// The save is changed before the lobby loads, so that the lobby opens on these values: stamina in
// hand, and no window for a new pet, which lobby_popups brings up by setting Get_NewPet to true.
// The stage itself must already be chosen, as enter_stage does with advance_to; realms calls this
// directly because it changes the deck in between.
void enter_chosen_stage(Visitor& game, std::string_view name = {}) {
    game.put(keys::StoryStamina, 5);
    game.put(keys::Get_NewPet, false);
    game.load(scenes::lobby);
    game.wait(1);
    set_out(game, "UI_MapScean.EnterStage", name);
}

void enter_stage(Visitor& game, int stage, std::string_view name = {}) {
    game.advance_to(stage);
    enter_chosen_stage(game, name);
}

void stop_at_clear(Visitor& game, std::string_view name) {
    rush_to(game, take_pay);
    game.stop(name, 4);
    game.go(take_pay);
}

// Leaves the boss alive and at full hit points, as rush_to_slot refills them, so a caller that
// wants the choice after victory must still rush to it.
void meet_boss(Visitor& game, int stage) {
    enter_stage(game, stage);
    rush_to_slot(game, boss_slot);
}

/// Tries to capture that stage's boss, with a draw that leads to this fate.
void try_capture(Visitor& game, int stage, combat::BossFate fate) {
    // Tries the draws 1 to 999 in turn against the game's own combat::boss_fate, with the current
    // luck and this boss's figures, and takes the first that gives the wanted fate. The stage must
    // be the one being fought, or the figures would be another boss's. Call it only once the
    // capture button can be pressed.
    constexpr int draws = 1000;
    const auto& tables = game.engine().find("Parser")->get<core::Parser>();
    const core::Row& boss = tables.character(tables.Map_List[stage].text("BossMonster"));
    const auto luck = static_cast<int>(game.get("StatusManager.Luck_Final").whole_number());
    for (int draw = 1; draw < draws; ++draw) {
        if (combat::boss_fate(draw, luck, boss.number("GetPro"), boss.number("ReMatchPro")) ==
            fate) {
            // Queued before the press, so that the capture uses this draw.
            game.rolls({draw});
            game.go(capture);
            return;
        }
    }
    // take_tour catches this, so only the current leg is cut short.
    platform::fail("no draw gives the boss of stage {} the fate that the tour needs", stage);
}

}  // namespace

void first_minutes(Visitor& game) {
    game.stop("title", 2);
    set_out(game, "Title.Button_Game", "loading");
    for (int page = 0; page < 4; ++page) {
        // Handlers count from 0 and pictures from 1: Tutorial_Button_0 goes with "tutorial_1".
        const std::string next = fmt::format("Stage.Tutorial_Button_{}", page);
        game.wait_for(next);
        game.stop(fmt::format("tutorial_{}", page + 1), 2);
        game.go(next);
    }
    game.wait_for(attack);
    game.stop("first_monster", 2);
    rush_to(game, "Stage.Press_Conversation");
    game.stop("talk");
    game.visit("Stage.Press_Conversation", "talk_answer");
    rush_to(game, capture);
    game.stop("boss_beaten");
    rush_to(game, take_card);
    game.stop("first_card", 2);
    stop_at_clear(game, "stage_clear");
    game.stop("new_stage", 2);
    // On this first clear, taking the pay leads to the scene of the new stage, which has to be
    // confirmed before the lobby comes.
    game.go("Loading_Exit_Combat_NewStage.ComfirmButton");
    game.wait_for_scene(scenes::lobby);
    game.stop("lobby");
    for (const auto& [tab, name] : {std::pair{"LoadTeamScean", "heroes"},
                                    {"LoadItemScean", "weapons"},
                                    {"LoadPetScean", "pets"}}) {
        game.visit(fmt::format("BottomManu.{}", tab), name, 3);
    }
}

void battle(Visitor& game) {
    constexpr int stage_with_combo = 22;
    game.put(keys::AutoAttackItem, true);
    game.put(keys::AutoPotionItem, true);
    enter_stage(game, stage_with_combo, "loading");
    rush_to_slot(game, 1);
    game.stop("start", 2);

    BattlePlayer player{game, {.patience = 120}};
    // The opposite of rush_until: the monster is put back to 4000 hit points at every asking, so
    // that it outlasts the wait for a skill or a combo. This happens before done() is asked, so
    // the monster is still sturdy when the wait ends and the picture is taken.
    const auto spar_until = [&](const std::function<bool()>& done) {
        player.play_until([&] {
            game.set("StatusManager.Enemy_Current_HP", "4000");
            heal(game);
            return done();
        });
    };
    spar_until([&] { return game.get("SkillManager.SkillCharacter_Image").flag(); });
    game.stop("skill", 0.6);
    spar_until([&] { return game.can_press("InfinityAttack.SkillAction"); });
    game.visit("InfinityAttack.SkillAction", "combo", 0.3);
    spar_until([&] { return game.get("InfinityAttack.OnInfiniteAttackTime").flag(); });
    game.glimpse("combo_bonus", 0.5);

    // Lets the bonus run out, so that it does not carry over into the picture of the model
    // monster.
    spar_until([&] { return !game.get("InfinityAttack.OnInfiniteAttackTime").flag(); });

    rush_to_slot(game, model_slot);
    game.stop("model_monster");
    game.visit("MainUI.Pet_Button", "pet", 0.7);
    rush_to_slot(game, boss_slot);
    game.stop("boss", 0.6);
    game.wait(2);
    game.visit("MainUI.Potion", "potion", 0.4);
}

/// Each realm's backdrop and model monster, with another weapon in hand every time.
void realms(Visitor& game) {
    int realm = 0;
    for (const int row : {2, 6, 7, 8, 9, 10, 12, 13, 15, 16, 18, 20}) {
        const std::string weapon = fmt::format("Weapon_{}", row);
        game.put(keys::owned(weapon), 1);
        game.put(keys::Weapon_Equip, weapon);
        // Here realm still counts from 0, so the first pass goes to stage 3 and each later one a
        // whole chapter further. It moves on only in the name of the stop, which numbers the
        // twelve pictures from 1 to 12.
        game.advance_to(realm * core::stages_per_chapter + 3);
        // One sturdy card will do: the attacks of four would hide the monster.
        for (int position = 1; position < core::deck_size; ++position) {
            // Position 0 is left alone and keeps the one card that fights.
            game.put(keys::deck(position), core::none);
        }
        enter_chosen_stage(game);
        rush_to_slot(game, model_slot);
        game.stop(std::to_string(++realm), 2.4);
    }
}

void bosses(Visitor& game) {
    constexpr int model_boss_stage = 29;
    meet_boss(game, model_boss_stage);
    game.stop("model", 3);
    rush_to(game, capture);
    game.stop("choice");
    try_capture(game, model_boss_stage, combat::BossFate::Rematch);
    game.glimpse("rematch", 0.8);
    // The rematch has to be won as well before the choice comes up again, this time to be
    // declined.
    rush_to(game, capture);
    game.go("Enemy_New.Choice_Boss_Dead");
    game.glimpse("finished", 2.3);

    // A stage with no combo, which would hide the message and leave its button over the scene.
    constexpr int wary_boss_stage = 33;
    meet_boss(game, wary_boss_stage);
    rush_to(game, capture);
    // A message still fading out, such as a skill's, would take the news of the flight with it.
    game.wait_until([&] { return game.engine().find("CenterMassage_Text") == nullptr; },
                    game.patience_seconds, "the last message to fade");
    try_capture(game, wary_boss_stage, combat::BossFate::Flees);
    game.glimpse("flees", 0.8);
    rush_to(game, take_pay);

    game.put(keys::Current_Normal_Map_Index, 60);
    // The end of the story is reached by loading its scene on a save at index 60, with no battle
    // before it.
    game.load(scenes::exit_combat_to_new_stage);
    game.stop("story_finished", 2);
    game.engine().load_scene(scenes::exit_combat);
    game.wait_for_scene(scenes::exit_combat);
    game.glimpse("way_home");
}

void taming(Visitor& game) {
    constexpr int stage_with_pet = 6;
    // The stage is played twice, once for each outcome. The wild pet and the timing look the same
    // in both, so only the first pass pictures them.
    for (const bool catches : {true, false}) {
        const std::string outcome = catches ? "caught" : "missed";
        enter_stage(game, stage_with_pet);
        rush_to_slot(game, pet_slot);
        if (catches) {
            game.glimpse("wild_pet", 0.4);
        }
        rush_to(game, "Taming.CheckTiming");
        if (catches) {
            game.stop("timing", 3.6);
        }
        const char* reveal = catches ? "Taming.Input_S" : "Taming.Input_F";
        // Only the handler of the expected outcome ends this wait, so catches_pets and reveal must
        // agree: a throw that went the other way would leave the player waiting.
        BattlePlayer{game, {.catches_pets = catches}}.play_until(
            [&] { return game.can_press(reveal); });
        game.stop("throw_" + outcome, 0.5);
        game.visit(reveal, outcome);
    }
}

void defeats(Visitor& game) {
    meet_boss(game, 12);
    game.set("Enemy_New.BossLimitTime", "0");
    // wait_for and not rush_to, which would go on attacking the boss and, in the second defeat
    // below, heal the party again. This first defeat is never answered, since the next meet_boss
    // loads the lobby by itself.
    game.wait_for(give_up);
    game.stop("out_of_time", 2);

    meet_boss(game, 42);
    game.set("StatusManager.CurHP", "0");
    game.wait_for(give_up);
    game.stop("fallen", 2);
    game.go(give_up);
    game.glimpse("way_home");
    game.wait_for_scene(scenes::lobby);
    game.load("Loading_Exit_Combat_Dead");
    game.glimpse("long_way_home");
}

void tower(Visitor& game) {
    game.advance_to(37);
    game.load(scenes::lobby);
    game.go("UI_MapScean.Active_Tower");
    game.wait(1);
    // The tower and the daily dungeon have entrances of their own, so enter_stage does not serve
    // them; once inside, the same slots and handlers apply.
    set_out(game, "UI_MapScean.Go_Tower", "loading");
    rush_to_slot(game, boss_slot);
    game.stop("boss", 3);
    stop_at_clear(game, "clear");
    game.stop("new_floor", 2);
}

void dungeon(Visitor& game) {
    game.advance_to(22);
    game.load(scenes::lobby);
    game.go("UI_MapScean.Active_DailyDungeon");
    game.wait(1);
    set_out(game, "UI_MapScean.Go_Daily", "loading");
    rush_to_slot(game, boss_slot);
    game.stop("boss", 3);
    // A card comes before the pay here, so it must be waited for first: rushing straight to the
    // pay would play past it without a picture.
    rush_to(game, take_card);
    game.stop("card", 2);
    stop_at_clear(game, "clear");
    game.stop("new_difficulty", 2);
}

}  // namespace playtest::tour
