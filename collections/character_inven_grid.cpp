// The hero screen's grid: its pages, its order and its gradual build.

#include <algorithm>

#include "collections/captions.h"
#include "collections/card_pages.h"
#include "collections/character_inven.h"
#include "core/parser.h"
#include "core/status_manager.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"

namespace collections {
namespace {

/// The first screenful is dealt at a pace that the eye can follow, and the rest one a frame.
constexpr int slowly_dealt_entries = 12;
// Twelve entries at this pace take about half a second (12 * 0.04 = 0.48).
constexpr float slow_deal_seconds = 0.04f;

}  // namespace

void Character_Inven::Make_All_Character_Icon() {
    start("Make_All_Character_Icon_Co");
}

Routine Character_Inven::Make_All_Character_Icon_Co() {
    Loading_Text->show();
    // Builds can overlap, as starting one does not stop another. If build 3 is waiting when a
    // rebuild raises LoadingCount to 4, build 3 wakes, finds that 4 is not its number and leaves
    // its loop before making another card.
    const int generation = ++LoadingCount;
    StatusManager->Make_Card_Equip_Info();
    Make_Dec_Status();
    Grid->reset();
    Selcet_Object_Existion = false;
    HavingHeroCount = 0;
    show_page_heading();
    // Lifts the mode to the lowest that this page offers. The raised value stays in the field, so
    // it still holds after the player turns to another page.
    StandardSorting = std::max(StandardSorting, first_sort_mode(page()));
    show_sort_mode(StandardSorting);

    // The order is settled here, before the first wait, and holds for the whole build. Ownership
    // is read again as each entry's turn comes.
    const std::vector<int> rows = sorted_rows();
    TotalCount = card_page(page()).count;
    const bool shows_unowned = page() == story_page;
    const auto is_owned = [this](int row) {
        return save().get(keys::owned(character_id(row))) != 0;
    };
    // The story page shows cards that are not owned as well, so it never needs the notice.
    Empty_Notice->set_shown(!shows_unowned && std::ranges::none_of(rows, is_owned));

    int taken = 0;
    for (const int row : rows) {
        if (++taken <= slowly_dealt_entries) {
            co_await seconds(slow_deal_seconds);
        } else {
            co_await next_frame();
        }
        // Checked straight after the wait, the one point where another build can have begun.
        // HavingHeroCount then belongs to that build, so it must not be raised here.
        if (LoadingCount != generation) {
            break;
        }
        const bool owned = is_owned(row);
        // Adds 1 for an owned card and 0 otherwise, so on the story page the count can be smaller
        // than the number of cards shown.
        HavingHeroCount += owned;
        if (owned || shows_unowned) {
            Make_Character_UIAsset(row, "Inven", 0);
            uigrid->reposition();
        }
    }
    if (LoadingCount == generation) {
        show_after_term(*HeroCount, "HavingHeroCount", out_of(HavingHeroCount, TotalCount));
    }
    Grid->reset();
    Loading_Text->hide();
}

void Character_Inven::show_page_heading() {
    // A saved page outside the range gets the last page's heading and light, which keeps the term
    // and the caption within the known pages.
    const int open_page = page() >= 0 && page() < page_count ? page() : page_count - 1;
    PageText->set_term(fmt::format("Character_Page_{}", open_page));
    show_after_term(*Page, "Page", out_of(open_page + 1, page_count));
    for (int light = 0; light < std::ssize(Page_Lights); ++light) {
        Page_Lights[light]->set_shown(light == open_page);
    }
}

void Character_Inven::show_sort_mode(int mode) {
    const SortCaption caption = sort_caption(mode);
    SortingIcon->set_picture(caption.picture);
    SortingText->set_term(caption.term);
}

std::vector<int> Character_Inven::sorted_rows() {
    const auto [first_row, count] = card_page(page());
    std::vector<int> rows;
    std::vector<int> sort_keys;
    for (int row = first_row; row < first_row + count; ++row) {
        rows.push_back(row);
        sort_keys.push_back(Take_Status(character_id(row), StandardSorting));
    }
    // Largest key first, and equal keys keep their row order. If the page starts at row 10 and the
    // keys are 5, 9, 5, the result is 11, 10, 12. Keys are stored from 0, hence the subtraction of
    // the first row. They are worked out once per row beforehand, so comparing costs no call to
    // Take_Status.
    std::ranges::stable_sort(rows, std::greater{},
                             [&, first = first_row](int row) { return sort_keys[row - first]; });
    return rows;
}

int Character_Inven::Take_Status(const std::string& CharacterID, int mode) {
    // A card that is not owned gets 0 in each mode but by_stage, so it falls behind owned cards
    // whose key is positive.
    if (mode != by_stage && save().get(keys::owned(CharacterID)) == 0) {
        return 0;
    }
    show_sort_mode(mode);
    switch (mode) {
        case by_stage:
            // Negated because the largest key comes first: index 3 gives -3, which beats the -7 of
            // index 7, so cards run in rising order of index.
            return -save().get(keys::index(CharacterID));
        case by_acquisition:
            return save().get(keys::get_order(CharacterID));
        case by_grade:
            return Parser->character(CharacterID).number("Grade");
        case by_type:
            return combat_type_rank(Parser->character(CharacterID).text("CombatType"));
        default:
            break;
    }
    // Fills the `_One` fields that the second switch reads, so it has to run first. The modes
    // handled above return without needing it.
    StatusManager->Make_Card_Info(CharacterID);
    switch (mode) {
        case by_hit_points:
            return StatusManager->MaxHP_Card_One;
        case by_damage:
            return StatusManager->Card_DPS_One;
        case by_accuracy:
            return StatusManager->Accuracy_Card_One;
        case by_heal:
            return StatusManager->PotionHeal_Card_One;
        case by_gold:
            return StatusManager->GoldPerTap_Card_One;
        default:
            return StatusManager->Luck_Card_One;
    }
}

void Character_Inven::rebuild_grid() {
    // The build only adds cards, so the old ones have to go before it starts.
    DeleteAllchilds(Character_Parent);
    Make_All_Character_Icon();
}

void Character_Inven::ButtonSorting() {
    StandardSorting = next_sort_mode(StandardSorting, page());
    rebuild_grid();
}

void Character_Inven::Show_Next_CharacterPage() {
    // The pages do not wrap round: at either end the player gets a message, and neither the save
    // nor the grid changes.
    if (page() >= page_count - 1) {
        refuse("Last Page");
    } else {
        turn_to(page() + 1);
    }
}

void Character_Inven::Show_Previous_CharacterPage() {
    if (page() <= 0) {
        refuse("First Page");
    } else {
        turn_to(page() - 1);
    }
}

void Character_Inven::turn_to(int page) {
    // Saved first, because the build learns its page from the save through page().
    save().set(keys::Character_Page, page);
    rebuild_grid();
}

void Character_Inven::Grid_Open() {
    uigrid->show();
    uigrid->reposition();
    Grid_Con = true;
}

void Character_Inven::Grid_Close() {
    uigrid->hide();
    Grid_Con = false;
}

}  // namespace collections
