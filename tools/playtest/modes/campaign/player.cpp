// The player's days: which battle comes next, the way into it, and the fight.

#include "playtest/modes/campaign/player.h"

#include <algorithm>
#include <cstdio>

#include "core/scenes.h"
#include "lobby/progress.h"
#include "platform/failure.h"
#include "playtest/soundness.h"

namespace playtest::campaign {
namespace {

namespace keys = core::keys;
using core::GameMode;

// Tested only between story stages, so tower battles and replays can carry a sitting past it.
constexpr std::size_t battles_in_a_sitting = 12;
constexpr int replays_after_a_loss = 2;
/// The player gives up after so many days.
constexpr int last_day = 120;

}  // namespace

// The finger's callback holds this player's address, so a copied or moved Player would still have
// its gestures booked in the first one's accounts.
Player::Player(Driver& game, Habits habits)
    : game_(game), habits_(habits), holdings_(game), finger_(game, [this] { keep_accounts(); }) {}

std::vector<Battle> Player::play() {
    // A newcomer is led straight into the first stage, and has not yet found the potions.
    pass_title();
    fight({GameMode::Story, 0}, {.potion_below = 0});
    play_sitting();
    // The day is tested before the night, and sleep() then raises it, so the last sitting is that
    // of last_day itself.
    while (!stopped_ && !is_finished() && day_ < last_day) {
        sleep();
        pass_title();
        play_sitting();
    }
    require_restorable_save(game_);
    return battles_;
}

bool Player::is_finished() const {
    return holdings_.stages_cleared() == core::story_stage_count &&
           holdings_.floors_cleared() == core::tower_floor_count &&
           holdings_.dungeons_cleared() == core::daily_dungeon_count;
}

void Player::sleep() {
    constexpr double seconds_in_a_day = 24 * 60 * 60;
    // Coming back a little later each day finds everything ready that takes a whole day.
    const double played = game_.engine().time();
    // After 1000 seconds of play this is 86,400 - 1000 + 180 = 85,580, which puts a day and three
    // minutes between the two starts. After only 100 seconds the delay is 100 seconds instead of
    // three minutes.
    game_.clock(seconds_in_a_day - played + std::min(played, 3.0 * 60));
    game_.restart();
    ++day_;
}

void Player::play_sitting() {
    // A running total, not a count for this sitting: with 30 battles behind the player, the limit
    // is 42. The daily entries below count towards it.
    const std::size_t last_battle = battles_.size() + battles_in_a_sitting;
    claim_calendar();
    claim_achievements();
    work_field();

    use_daily_entries();
    while (!stopped_ && holdings_.stages_cleared() < core::story_stage_count &&
           battles_.size() < last_battle) {
        // Rows start at 0, so with five stages cleared the next one is row 5.
        const Place stage{GameMode::Story, holdings_.stages_cleared()};
        challenge(stage);
        // The attempts are counted in fight(). By the time the last one allowed is lost,
        // challenge() has also trained once more, but the stage is not tried again.
        stopped_ = !is_cleared(stage) && attempts_[stage] >= most_story_attempts;
        // That stage may have opened the dungeons or the tower.
        use_daily_entries();
    }
}

void Player::use_daily_entries() {
    // One dungeon at most is fought per call, but the call is repeated after each story stage, so
    // remaining entries are used up then.
    if (const std::optional<Place> dungeon = todays_dungeon()) {
        battle(*dungeon);
    }
    // The floor is worked out afresh each round: a win moves on to the next, and a loss leads to
    // the same one again for as long as there is stamina.
    while (lobby::is_tower_open(holdings_.stages_cleared() - 1) &&
           holdings_.floors_cleared() < core::tower_floor_count &&
           holdings_[keys::TowerStamina] > 0) {
        challenge({GameMode::Tower, holdings_.floors_cleared()});
    }
}

/// The easiest of today's that is still to be cleared.
std::optional<Place> Player::todays_dungeon() {
    if (!lobby::is_daily_dungeon_open(holdings_.stages_cleared() - 1) ||
        holdings_[keys::DailyDungeonStamina] < 1) {
        return std::nullopt;
    }
    // The panel is opened before the day of the week is read, so that a value the game sets on
    // opening it is the one used.
    finger_.visit(core::scenes::lobby);
    finger_.press({"UI_MapScean.Active_DailyDungeon"});
    for (int difficulty = 0; difficulty < core::daily_difficulty_count; ++difficulty) {
        const Place dungeon{GameMode::DailyDungeon,
                            lobby::daily_row(holdings_[keys::dayofweek], difficulty)};
        if (!is_cleared(dungeon)) {
            return dungeon;
        }
    }
    // With the day's difficulties all cleared, the remaining stamina is left unspent.
    return std::nullopt;
}

bool Player::is_cleared(Place place) const {
    if (place.mode == GameMode::DailyDungeon) {
        // Dungeons can be cleared out of order, so each row has a flag of its own, whereas stages
        // and floors need only a count: with five cleared, row 4 is done and row 5 is not.
        return holdings_[keys::daily_dungeon_cleared(place.row)];
    }
    return place.row < (place.mode == GameMode::Story ? holdings_.stages_cleared()
                                                      : holdings_.floors_cleared());
}

void Player::challenge(Place place) {
    if (!battle(place)) {
        train();
    }
}

/// Replays the last stages won, for their pay.
void Player::train() {
    // Starts from the newest cleared stage, and from -1, which means no replay, when there is
    // none. A loss steps back one stage and still uses up a replay. It calls battle() and not
    // challenge(), so that a lost replay does not start more training.
    int stage = holdings_.stages_cleared() - 1;
    for (int replay = 0; replay < replays_after_a_loss && stage >= 0; ++replay) {
        if (!battle({GameMode::Story, stage})) {
            --stage;
        }
    }
}

bool Player::battle(Place place) {
    // The boxes come before the shopping, so that what is in them can be spent at once.
    open_lobby_boxes();
    prepare();
    enter(place);
    // A guardian is worth the risk of a rematch once.
    const bool captures = !is_cleared(place) && attempts_[place] == 0;
    // The attempt count has to be looked at before fight() raises it. Only the first try at an
    // uncleared place captures; rematches and replays finish the boss.
    return fight(place, {.boss = captures ? Tactics::Boss::Capture : Tactics::Boss::Finish});
}

void Player::enter(Place place) {
    constexpr std::array<std::string_view, core::daily_difficulty_count> difficulties{
        "UI_MapScean.Button_DailDungeon_Easy", "UI_MapScean.Button_DailDungeon_Normal",
        "UI_MapScean.Button_DailDungeon_Hard"};

    finger_.visit(core::scenes::lobby);
    switch (place.mode) {
        case GameMode::Story:
            finger_.press({"UI_MapScean.Active_Story"});
            choose_stage(place.row);
            return finger_.press({"UI_MapScean.EnterStage"});
        case GameMode::DailyDungeon:
            finger_.press({"UI_MapScean.Active_DailyDungeon"});
            // The rows of one day lie side by side, a row for each difficulty. With three of them,
            // row 7 gives 7 % 3 = 1, the normal one.
            finger_.press({difficulties.at(place.row % core::daily_difficulty_count)});
            return finger_.press({"UI_MapScean.Go_Daily"});
        // The floor cannot be chosen here, so it is fight() that finds out whether the game led to
        // the expected one.
        case GameMode::Tower:
            finger_.press({"UI_MapScean.Active_Tower"});
            return finger_.press({"UI_MapScean.Go_Tower"});
    }
}

/// Swipes along the strip a stage at a time, and travels on at a chapter's end.
void Player::choose_stage(int stage) {
    constexpr Point strip{360, 470};
    constexpr Point one_stage_on{-200, 0};
    constexpr double seconds_to_settle = 0.6;

    // The condition does the work as well: each call makes at most one move and returns false
    // after it, so the next call judges by the new index.
    finger_.wait_until(
        [&] {
            const int chosen = holdings_[keys::Current_Normal_Map_Index];
            const int chapter = read("UI_MapScean.CurrentStageIntro");
            // The chosen stage lies in another chapter than the one shown, so the same button now
            // travels there. An index past the last stage belongs to no chapter and is left to the
            // swipes below.
            if (chosen < core::story_stage_count && chosen / core::stages_per_chapter != chapter) {
                finger_.press({"UI_MapScean.EnterStage"});
                return false;
            }
            if (chosen != stage) {
                // Dragging to the left, from x 360 to 160, brings the next stage. Dragging to 560
                // brings the previous one.
                finger_.drag(strip, chosen < stage ? strip + one_stage_on : strip - one_stage_on);
                game_.wait(seconds_to_settle);
            }
            return chosen == stage;
        },
        name_of({GameMode::Story, stage}));
}

bool Player::fight(Place place, Tactics tactics) {
    finger_.wait_until([this] { return game_.scene() == core::scenes::combat; }, name_of(place));
    const platform::SaveStore& save = game_.engine().save();
    const GameMode mode = core::game_mode(save);
    if (const Place entered{mode, core::map_row_index(save, mode)}; entered != place) {
        platform::fail("the way to {} led to {}", name_of(place), name_of(entered));
    }

    // Filled in before the fight, so the weapon level and accounts are those the player went in
    // with. A replay of a cleared place is attempt 0 and leaves the count alone.
    Battle battle{.place = place,
                  .day = day_,
                  .attempt = is_cleared(place) ? 0 : ++attempts_[place],
                  .weapon_level = holdings_[keys::level(holdings_[keys::Weapon_Equip])],
                  .accounts = accounts_};
    const int potions = holdings_[keys::Potion];
    const double start = game_.engine().time();
    BattlePlayer fighter{game_, tactics};
    battle.end = fighter.play();
    battle.seconds = game_.engine().time() - start;
    battle.potions = potions - holdings_[keys::Potion];
    // These figures belong to the battle's own objects, so they are read before the fighter
    // leaves.
    battle.damage_per_second = read("GameManager.TotalDPS");
    battle.hit_points = read("StatusManager.MaxHP_Base");
    battle.accuracy = read("StatusManager.Accuracy_Base");
    fighter.leave();
    game_.wait(seconds_between_taps);
    finger_.visit(core::scenes::lobby);

    battles_.push_back(battle);
    // Printed and flushed ahead of the checks, so that a battle that fails one of them is still on
    // record.
    fmt::print("{:3}  {}\n", battles_.size(), describe(battle));
    std::fflush(stdout);
    require_no_failures(game_);
    require_no_debts(game_);
    if (battle.is_won() && !is_cleared(place)) {
        platform::fail("{} was won, and does not count as cleared", name_of(place));
    }
    return battle.is_won();
}

int Player::read(std::string_view field) const {
    return static_cast<int>(game_.get(field).whole_number());
}

void Player::keep_accounts() {
    for (std::size_t index = 0; index < currencies.size(); ++index) {
        Account& account = accounts_[index];
        // Books the difference between the save and the account: with 500 on the account and 380
        // in the save, 120 goes to spent. A gesture that both earns and spends is booked as its
        // net change, and a currency not yet in the save counts as 0.
        const std::int64_t change =
            game_.engine().save().get_or(currencies[index], 0) - account.held();
        (change > 0 ? account.earned : account.spent) += std::abs(change);
    }
}

}  // namespace playtest::campaign
