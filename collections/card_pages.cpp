/*
 * Looks up the card pages and sort captions in fixed tables, and steps through the sort modes.
 * Both lookups go through entry_or_last, so an index outside the table gives its last entry.
 */
#include "collections/card_pages.h"

#include <algorithm>
#include <array>

#include "core/cards.h"

namespace collections {
namespace {

template <class Entry, std::size_t count>
Entry entry_or_last(const std::array<Entry, count>& entries, int index) {
    return index >= 0 && index < std::ssize(entries) ? entries[index] : entries.back();
}

}  // namespace

// Pages 1 to 4 follow on from each other: page 2 has 60 + 78 = 138, where page 3 begins. A changed
// count moves the later first rows.
CardPage card_page(int page) {
    constexpr std::array<CardPage, page_count> pages{
        {{0, core::collection_card_count}, {0, 60}, {60, 78}, {138, 90}, {228, 131}}};
    return entry_or_last(pages, page);
}

SortCaption sort_caption(int mode) {
    constexpr std::array<SortCaption, by_luck> captions{{
        {"main_btn_story01", "Baseonthestage"},
        {"main_ico_time", "Baseontheacquisition"},
        {"main_ico_star", "Baseontherating"},
        {"main_ico_check02", "Baseonthetype"},
        {"CombatType_HP", "BaseontheHP"},
        {"charcater_ico_type02", "Baseontheheroattackpower"},
        {"charcater_ico_type03", "Baseontheaccuracy"},
        {"CombatType_Heal", "Baseontheheal"},
        {"CombatType_Gold", "Baseonthegold"},
        {"CombatType_Lucky", "Baseonthelucky"},
    }};
    // Modes count from 1 and entries from 0, so by_luck, 10, reads entry 9.
    return entry_or_last(captions, mode - by_stage);
}

int first_sort_mode(int page) {
    return page == story_page ? by_stage : by_acquisition;
}

// After by_luck the story page goes back to 1, and the others to 2, skipping the stage.
int next_sort_mode(int mode, int page) {
    return mode >= by_luck ? first_sort_mode(page) : mode + 1;
}

// The distance to the end plus one: "HP" gives 7, "Lucky" 2 and an unknown type 1, below all the
// known ones.
int combat_type_rank(std::string_view combat_type) {
    constexpr std::array<std::string_view, 6> highest_first{"HP",   "Attack", "Accuracy",
                                                            "Heal", "Gold",   "Lucky"};
    return static_cast<int>(highest_first.end() - std::ranges::find(highest_first, combat_type)) +
           1;
}

}  // namespace collections
