// The heroes, the weapons and the pets.

#include "playtest/modes/tour/legs.h"
#include "rewards_shops/reward_text.h"

namespace playtest::tour {
namespace {

/// Stops at an upgrade that succeeds and at one that fails.
void upgrade(Visitor& game, std::string_view screen, std::string_view close) {
    // The draw decides the outcome: 1 succeeds and 1000 fails. It is queued before the press that
    // uses it, and the overlay is closed each time so that the next upgrade can be pressed.
    for (const auto& [draw, name] : {std::pair{1, "upgraded"}, {1000, "upgrade_failed"}}) {
        game.rolls({draw});
        game.visit(fmt::format("{}.Do_Smelting", screen), name, 3);
        game.go(fmt::format("Reward_Text.{}", close));
        game.wait(0.5);
    }
}

}  // namespace

void heroes(Visitor& game) {
    constexpr int sorting_orders = 10;

    game.advance_to(12);
    // The save is prepared before the tab opens, so that the tab is built from these values.
    game.put(keys::deck(3), "None");
    game.put(keys::smelting("Character_2"), 4);
    game.open_tab("LoadTeamScean");
    game.stop("grid", 2);
    game.go_to_object("Character_2");
    game.stop("selected");
    game.visit("Character_Icon.Open_Popup", "details");
    game.visit("Popup_CharacterInfo.Do_LevelUp", "level_up", 0.4);
    upgrade(game, "Popup_CharacterInfo", "Close_Character_Smelting");
    game.visit("Popup_CharacterInfo.Set_Before_Equip_Character", "placing");
    game.go("Character_Inven.Do_SelectCardBackGroundButton");
    game.wait(1);
    game.visit("Character_Inven.ButtonSorting", "sorted", 2);
    // The visit above made the first press; orders 2 to 9 add eight more, checked but not
    // pictured. Nine presses lead from the first of the ten orders through all the others.
    for (int order = 2; order < sorting_orders; ++order) {
        game.go("Character_Inven.ButtonSorting");
        game.check();
    }
    game.visit("Character_Inven.Show_Previous_CharacterPage", "page_1", 8);
    // Going by the names of the pictures, the grid stood at its second page: one step back shows
    // page 1, this step returns to page 2 without a picture, and the loop goes on to pages 3 to 5.
    game.go("Character_Inven.Show_Next_CharacterPage");
    for (const char* page : {"page_3", "page_4", "page_5"}) {
        game.visit("Character_Inven.Show_Next_CharacterPage", page, 4);
    }
}

void weapons(Visitor& game) {
    game.advance_to(22);
    game.put(keys::smelting("Weapon_4"), 4);
    game.put(keys::smelting("Weapon_8"), 10);
    game.open_tab("LoadItemScean");
    game.stop("list");
    upgrade(game, "Weapon_Inven", "Close_WeaponSmelting");
    game.go("WeaponItem_Object.Display_Weapon", 2);
    game.stop("another");

    // No tap leads to this overlay.
    auto& overlays = game.engine().find("Reward_Text")->get<rewards_shops::Reward_Text>();
    overlays.start(overlays.On_Weapon_Get("Weapon_9", 12));
    game.stop("gained", 3);
    game.go("Reward_Text.Close_Weapon_Get");
}

void pets(Visitor& game) {
    game.advance_to(22);
    game.put(keys::smelting("Pet_1"), 4);
    game.open_tab("LoadPetScean");
    game.stop("list");
    // Same course as for the weapons: save, list, both upgrades, then another item on display.
    upgrade(game, "Pet_Inven", "Close_PetEvolution");
    game.go("Pet_ItemObject.Display_Pet", 2);
    game.stop("another");
}

}  // namespace playtest::tour
