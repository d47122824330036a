// The lobby's panel of today's dungeon.

#include <fmt/core.h>

#include "core/keys.h"
#include "core/parser.h"
#include "lobby/progress.h"
#include "lobby/ui_map_scean.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/services/clock.h"

namespace lobby {

namespace keys = core::keys;

namespace {

struct Dungeon {
    const char* name_term;
    const char* trait_term;
};

// Indexed by `days_since_monday`, so the rows must stay in order from Monday to Sunday.
constexpr std::array<Dungeon, 7> dungeons{{
    {"_DailyDungeonDesc_Monday", "_MonterSkillDesc_BigDamage"},
    {"_DailyDungeonDesc_Tuesday", "_MonterSkillDesc_NeedHeal"},
    {"_DailyDungeonDesc_Wednesday", "_MonterSkillDesc_NeedAccuracy"},
    {"_DailyDungeonDesc_Thursday", "_MonterSkillDesc_Heal"},
    {"_DailyDungeonDesc_Friday", "_MonterSkillDesc_PotionHealDown"},
    {"_DailyDungeonDesc_Saturday", "_MonterSkillDesc_NoWeaponDamage"},
    {"_DailyDungeonDesc_Sunday", "_MonterSkillDesc_NoCardDamage"},
}};

// Takes weekdays that count from Sunday as 0: Monday gives (1 + 6) % 7 = 0, and Sunday gives 6 % 7
// = 6.
int days_since_monday(platform::DateTime date) {
    return (date.weekday() + 6) % 7;
}

}  // namespace

// Reads the clock once and keeps the day in `dayofweek`, from which `enter_daily_dungeon` later
// picks the battle. A panel left open past midnight therefore still leads to the dungeon that it
// shows.
void UI_MapScean::Set_DailyDungeon() {
    core::set_game_mode(save(), core::GameMode::DailyDungeon);
    dayofweek = days_since_monday(engine().clock().now());
    save().set(keys::dayofweek, dayofweek);
    DailyDungeonName->set_term(dungeons[dayofweek].name_term);
    DailyDungeonDescription->set_term(dungeons[dayofweek].trait_term);
    DailyDungeon_Background->get<Image>().set_picture(
        core::backdrop_picture(Parser->Map_Daily_List[daily_row(dayofweek, 0)]));

    for (int difficulty = 0; difficulty < core::daily_difficulty_count; ++difficulty) {
        const int row = daily_row(dayofweek, difficulty);
        DailyDungeon_CharacterImage[difficulty]->set_picture(
            fmt::format("Icon/DailyDungeon_Character_{}", row));
        // There may be fewer boxes than difficulties; those beyond the last box go without. A box
        // shows only while its dungeon is not yet cleared.
        if (difficulty < std::ssize(DailyDungeon_Box)) {
            DailyDungeon_Box[difficulty]->set_shown(!save().get(keys::daily_dungeon_cleared(row)));
        }
    }
    // Brings back the difficulty picked last, which is saved across visits.
    choose_difficulty(save().get(keys::DailyDungeon_Mode));
}

void UI_MapScean::Button_DailDungeon_Easy() {
    choose_difficulty(0);
}

void UI_MapScean::Button_DailDungeon_Normal() {
    choose_difficulty(1);
}

void UI_MapScean::Button_DailDungeon_Hard() {
    choose_difficulty(2);
}

// Marks one background and clears the others. The choice lives only in the save, where
// `enter_daily_dungeon` reads it together with the day.
void UI_MapScean::choose_difficulty(int difficulty) {
    for (int each = 0; each < core::daily_difficulty_count; ++each) {
        DailyDungeon_Select_BackGround[each]->set_shown(each == difficulty);
    }
    save().set(keys::DailyDungeon_Mode, difficulty);
}

}  // namespace lobby
