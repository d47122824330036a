/*
 * Tests putting heroes into the four deck slots. `DeckEditor` prepares a game with six heroes and
 * a given stage progress, then makes a chosen card float so that a test can drag it with the
 * finger or place it by coordinates. Results are read from the saved deck as well as from the
 * screen, because a card may look placed without being stored, or the reverse.
 */
#include "collector.h"
#include "combat_skills/card_manager.h"

namespace test {
namespace {

using testing::ElementsAre;

constexpr char cancel[] = "Character_Inven.Do_SelectCardBackGroundButton";

class DeckEditor : public Collector {
public:
    // `cleared` is the saved stage index, which counts from 0: 14 means that stage 15 is cleared,
    // enough to unlock all four slots. Everything is stored before the screen opens.
    explicit DeckEditor(int cleared, playtest::Options options = {})
        : Collector(std::move(options)) {
        set(keys::Clear_Normal_Map_Index, cleared);
        for (int row = 0; row < 6; ++row) {
            own(hero(row));
        }
        open_heroes();
    }

    // Selects the card and presses its use button. The pause lets the card finish its way in,
    // since one caught earlier behaves differently.
    void set_floating(int row) {
        select(row);
        press("Character_Inven.Button_Use");
        wait(0.6);
    }

    playtest::Point floating_card() const { return point_of(heroes().Drag_Ob->object()); }
    // Slots count from 0 but their objects from 1, so slot 0 is "Dec_1".
    playtest::Point slot(int index) const {
        return point_of(object("Dec_" + std::to_string(index + 1)));
    }

    std::vector<std::string> deck() const {
        return {saved(keys::deck(0)), saved(keys::deck(1)), saved(keys::deck(2)),
                saved(keys::deck(3))};
    }
};

TEST(Deck, TakesADraggedCardInEachSlotAtAnyWindowSizeAndFightsWithIt) {
    for (const glm::ivec2 window : {glm::ivec2{720, 1280}, {405, 720}, {1920, 1600}}) {
        SCOPED_TRACE(window.x);
        DeckEditor game{14, {.window = window}};
        // The last replaces the first.
        for (const auto& [row, slot] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, 0}}) {
            // Each placement brings the grid back, so the next card can be selected only after the
            // grid has loaded.
            game.set_floating(row);
            game.drag(game.floating_card(), game.slot(slot));
            game.wait_for_grid();
            EXPECT_TRUE(game.grid_card(row).InSquad->is_shown());
        }
        EXPECT_THAT(game.deck(), ElementsAre(hero(5), hero(1), hero(2), hero(3)));
        EXPECT_FALSE(game.grid_card(0).InSquad->is_shown());
        EXPECT_EQ(game.grid_rows().size(), 60u);
        // Read before the battle begins, because that leaves the screen holding the label.
        const std::string total = game.text("Character_Inven.Total_HP");

        game.begin();
        EXPECT_THAT(game.find<combat_skills::CardManager>().CharacterID,
                    ElementsAre(hero(5), hero(1), hero(2), hero(3)));
        EXPECT_EQ(total, std::to_string(game.figures().MaxHP_Card_Sum));
    }
}

// Places the card by coordinates, as a finger could not hit a line exactly. On the first line it
// goes to slot 0, on the second to 1 and on the third to 2. The last card is right of the third
// line but one unit below the edge, so slot 3 stays empty; the edge itself still counts.
TEST(Deck, CountsACardOnADividingLineToTheSlotOnItsLeft) {
    DeckEditor game{14};
    const collections::Character_Icon& lines = *game.heroes().Character_Templet;
    const float edge = lines.BiggerPoint_Y;
    for (const auto& [row, x, y] : {std::tuple{0, lines.Point_X1, edge},
                                    {1, lines.Point_X2, edge},
                                    {2, lines.Point_X3, edge},
                                    {3, lines.Point_X3 + 1, edge - 1}}) {
        game.set_floating(row);
        game.heroes().Drag_Ob->object().set_position({x, y, 0});
        game.frame();
        game.wait_for_grid();
    }
    EXPECT_THAT(game.deck(), ElementsAre(hero(0), hero(1), hero(2), "None"));
}

TEST(Deck, RefusesALockedSlotUntilItsStageIsClearedAtAnyWindowSize) {
    for (const auto& [slot, stages, window] : {std::tuple{0, 1, glm::ivec2{720, 1280}},
                                               {1, 5, glm::ivec2{720, 1280}},
                                               {2, 10, glm::ivec2{720, 1280}},
                                               {3, 15, glm::ivec2{720, 1280}},
                                               {0, 1, glm::ivec2{405, 720}},
                                               {3, 15, glm::ivec2{1920, 1600}}}) {
        SCOPED_TRACE(testing::Message() << slot << " at " << window.x);
        // One stage short of the requirement. For slot 3, which needs stage 15, the index is 13
        // here and 14 below, where the same drag succeeds. For slot 0 it is -1, with no stage
        // cleared.
        DeckEditor game{stages - 2, {.window = window}};
        // The first slot shows no requirement, even while it is locked.
        EXPECT_EQ(game.heroes().Dec_NeedLevel[slot]->is_shown(), slot > 0);
        game.set_floating(1);
        const playtest::Point rest = game.floating_card();
        game.drag(rest, game.slot(slot));
        EXPECT_TRUE(game.shows("NeedClearStage" + std::to_string(stages)));
        EXPECT_EQ(game.saved(keys::deck(slot)), "None");
        // A refused card returns exactly to where it floated, so the second drag can start from
        // the same point.
        EXPECT_EQ(game.floating_card(), rest);

        game.set(keys::Clear_Normal_Map_Index, stages - 1);
        game.drag(rest, game.slot(slot));
        EXPECT_EQ(game.saved(keys::deck(slot)), hero(1));
        EXPECT_FALSE(game.heroes().Dec_NeedLevel[slot]->is_shown());
        EXPECT_FALSE(game.heroes().CenterMassage_Text->is_shown());
    }
}

TEST(Deck, CancelsWithoutSavingButNotWhileTheCardIsHeld) {
    for (const bool from_popup : {false, true}) {
        SCOPED_TRACE(from_popup);
        DeckEditor game{14, {.window = from_popup ? glm::ivec2{405, 720} : glm::ivec2{720, 1280}}};
        // Counted before the card floats, so that any save made by floating or cancelling would
        // show in the comparison at the end.
        const int commits = game.stats().save_commits;
        if (from_popup) {
            game.open_popup(2);
            game.press("Popup_CharacterInfo.Set_Before_Equip_Character");
            game.wait(0.6);
        } else {
            game.set_floating(2);
        }
        // Caught by the finger in the very moment of the cancel, before its frame has come.
        game.heroes().Drag_Ob->SelectButtonUp = false;
        game.call(cancel);
        // The card is still there, so the cancel was ignored.
        ASSERT_TRUE(game.heroes().Drag_Ob);
        game.heroes().Drag_Ob->SelectButtonUp = true;

        const playtest::Point rest = game.floating_card();
        game.down(rest);
        game.move(game.slot(1));
        // The slot under a held card grows by a fifth, and shrinks back once the card is let go
        // elsewhere.
        EXPECT_FLOAT_EQ(game.heroes().Dec_2->scale().x, 1.2f);
        game.call(cancel);
        ASSERT_TRUE(game.heroes().Drag_Ob);

        // Let go away from the slots, the card glides back to its resting place and can then be
        // cancelled.
        game.move(rest + playtest::Point{90, -60});
        game.up();
        EXPECT_EQ(game.floating_card(), rest);
        EXPECT_FLOAT_EQ(game.heroes().Dec_2->scale().x, 1);
        game.press(cancel);
        game.wait_for_grid();
        EXPECT_EQ(game.stats().save_commits, commits);
        EXPECT_FALSE(game.can_press(cancel));
        // Cancelling leaves a single child in the holder of the floating card.
        EXPECT_EQ(game.heroes().Before_Equip->children().size(), 1u);
        EXPECT_TRUE(game.can_press("Character_Icon.OnPress"));
    }
}

TEST(Deck, LeavesACardThatWasCaughtOnItsWayInWithTheFinger) {
    DeckEditor game{14};
    game.select(0);
    game.press("Character_Inven.Button_Use");
    // There is no pause after the button, so the finger meets the card while it is still coming
    // in.
    game.down(game.floating_card());
    game.move(game.slot(3));
    game.wait(1);
    EXPECT_THAT(game.deck(), testing::Each("None"));
    // Clears the drag state by hand and starts the drag again through its handler; only then does
    // letting go over slot 2 store the card.
    game.heroes().Drag_Ob->Draging = false;
    game.move(game.slot(2));
    game.call("Character_Inven.Do_Drag");
    game.up();
    EXPECT_THAT(game.deck(), ElementsAre("None", "None", hero(0), "None"));
}

TEST(Deck, OpensThePopupOfADeckCardAndOffersNoSecondUse) {
    DeckEditor game{14};
    // The deck is changed in the store, so the screen is opened again to read it.
    game.set(keys::deck(2), hero(4));
    game.open_heroes();
    game.select(4);
    EXPECT_FALSE(game.can_press("Character_Inven.Button_Use"));
    game.call("Character_Icon.Close_Select_Object");
    EXPECT_FALSE(game.can_press("Character_Icon.Open_Popup"));

    game.tap(game.slot(2));
    EXPECT_EQ(game.text("Popup_CharacterInfo.CharacterID"), hero(4));
    // While the popup is open, every control on offer must belong to it, and the one for putting
    // the card in the deck must be missing, since the hero is there already.
    for (const playtest::Control& control : game.controls()) {
        EXPECT_THAT(control.handler, testing::StartsWith("Popup_CharacterInfo."));
        EXPECT_NE(control.handler, "Popup_CharacterInfo.Set_Before_Equip_Character");
    }
}

}  // namespace
}  // namespace test
