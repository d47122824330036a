#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "playtest/modes/campaign/finger.h"
#include "playtest/modes/campaign/holdings.h"
#include "playtest/modes/campaign/record.h"

namespace playtest::campaign {

/// What a player bothers with between battles. All of them claim their rewards and buy potions.
struct Habits {
    bool fills_deck = true;
    /// Buys levels, upgrade steps and packs, and takes up the best weapon and pet.
    bool upgrades = true;
};

/// A stage that is lost this often has stopped the player.
inline constexpr int most_story_attempts = 8;

/// Plays a new save as a sensible person would, one sitting a day. It reads the save and the screen
/// to decide, and acts only through its finger and by staying away overnight.
class Player {
public:
    Player(Driver& game, Habits habits);

    /// Plays until everything is cleared or something has stopped it, printing each battle.
    std::vector<Battle> play();

private:
    // Sittings and battles, in player.cpp.
    void play_sitting();
    void use_daily_entries();
    void sleep();
    bool is_finished() const;
    std::optional<Place> todays_dungeon();
    void challenge(Place place);
    void train();
    bool battle(Place place);
    void enter(Place place);
    void choose_stage(int stage);
    bool fight(Place place, Tactics tactics);
    bool is_cleared(Place place) const;
    int read(std::string_view field) const;
    void keep_accounts();

    // What comes for free, in player_rewards.cpp.
    void pass_title();
    void claim_calendar();
    void open_lobby_boxes();
    void claim_achievements();
    void work_field();

    // Spending it, in player_party.cpp.
    void prepare();
    void buy_potions();
    void buy_monster_chest();
    void buy_packs();
    void fill_deck();
    void place_card(const std::string& card, int slot);
    void equip(const std::string& item, const platform::Key<std::string>& worn);
    void raise_skills();
    void buy_levels();
    void buy_upgrades();
    bool wants_packs() const;
    bool wants_jackpot() const;
    std::optional<std::string> next_upgrade() const;
    /// Brings a card of the deck, a weapon or a pet onto its screen.
    void show_item(const std::string& item);
    void close_card();
    /// Presses a control that has a price. It is a failure when nothing is paid.
    void pay(Target control, const platform::Key<int>& currency);

    Driver& game_;
    Habits habits_;
    Holdings holdings_;
    Finger finger_;

    int day_ = 1;
    bool stopped_ = false;
    int packs_bought_ = 0;
    std::map<Place, int> attempts_;
    Accounts accounts_;
    std::vector<Battle> battles_;
};

}  // namespace playtest::campaign
