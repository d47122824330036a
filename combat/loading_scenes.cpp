/*
 * Fills the short scenes around a battle and moves on through core::leave_for. The entry scene and
 * the new-stage scene take the mode and row index from the save, look the row up in that mode's
 * table, and choose panels, pictures and terms by it. The entry scene goes on to the battle and
 * the others to the lobby, by a timed routine or, in the new-stage scene, by its button.
 */
#include "combat/loading_scenes.h"

#include <fmt/core.h>

#include <algorithm>

#include "combat/rules.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/parser.h"
#include "core/scenes.h"
#include "core/vfx.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "platform/services/adverts.h"
#include "platform/services/services.h"

namespace combat {

using core::GameMode;
namespace keys = core::keys;

namespace {

constexpr Color boss_ahead = Color::bytes(0, 0, 0);
constexpr Color boss_passed = Color::bytes(129, 129, 129);

/// The exit scene draws its hero from the first rows of the character table.
constexpr int hero_count = 137;
constexpr int tip_count = 32;

/// 0 is Monday; anything that is no weekday counts as Sunday.
std::string dungeon_term(int weekday) {
    constexpr std::array names{"Monday", "Tuesday",  "Wednesday", "Thursday",
                               "Friday", "Saturday", "Sunday"};
    const bool known = weekday >= 0 && weekday < std::ssize(names);
    return std::string{"_DailyDungeonDesc_"} + (known ? names[weekday] : names.back());
}

/// The term's text names floor 1.
void show_floor_name(Label& label, int floor) {
    // Each '1' in the term's text is replaced, so the text may hold that digit only as its floor
    // number. "Floor 1" with 12 gives "Floor 12"; the name is built apart from the text, so the
    // digits put in are not replaced again.
    label.set_term("TowerFloorName");
    std::string name;
    for (const char letter : label.text()) {
        name += letter == '1' ? std::to_string(floor) : std::string{letter};
    }
    label.set_text(name);
}

void show_boss(Sprite& portrait, const core::Row& map_row) {
    portrait.try_set_picture(core::body_picture(map_row.text("BossMonster")));
}

}  // namespace

// Into a battle.

void loading_EnterCombat::describe(Description<loading_EnterCombat> type) {
    DECLARE(type, Parser, VFX, Story, Daily, Tower, BackGroundImage, Character, Marker, Top,
            StageIndex, Unit_5, Rest, Boss, DungeonName, Defficulty, TowerName);
}

void loading_EnterCombat::on_create() {
    Parser = find<core::Parser>("Parser");
    VFX = find<core::VFX>("VFX");
    VFX->audiosource->stop();
}

void loading_EnterCombat::on_start() {
    const GameMode mode = core::game_mode(save());
    Story->set_shown(mode == GameMode::Story);
    Daily->set_shown(mode == GameMode::DailyDungeon);
    Tower->set_shown(mode == GameMode::Tower);

    const core::Row& map_row =
        nearest_row(core::map_table(*Parser, mode), core::map_row_index(save(), mode));
    BackGroundImage->try_set_picture(core::backdrop_picture(map_row));
    show_boss(*Boss, map_row);
    Boss->set_shown(mode != GameMode::Story);
    if (mode == GameMode::Story) {
        // Takes the index of the row that was found, not the saved one, so that the portraits
        // agree with the backdrop.
        show_story(map_row.index());
    } else if (mode == GameMode::DailyDungeon) {
        show_daily_dungeon();
    } else {
        show_floor_name(*TowerName, save().get(keys::Current_Tower_Map_Index));
    }
    start(load_battle());
}

void loading_EnterCombat::show_story(int stage) {
    // With five stages to a chapter, stage 7 gives Unit_5 = 1 and Rest = 2; the portraits take
    // rows 5 to 9 and the label reads STAGE 8. Map_List must hold the whole chapter, since a row
    // is read for each place.
    Unit_5 = stage / core::stages_per_chapter;
    Rest = stage % core::stages_per_chapter;
    for (int place = 0; place < core::stages_per_chapter; ++place) {
        Sprite& portrait = *Character[place];
        show_boss(portrait, Parser->Map_List[stage - Rest + place]);
        // The boss at Rest itself keeps its own colour.
        if (place > Rest) {
            portrait.color = boss_ahead;
        } else if (place < Rest) {
            portrait.grey = 1;
            portrait.color = boss_passed;
        }
    }
    // These two stand behind their neighbours until it is their turn.
    if (Rest == 3) {
        Character[Rest]->depth = 17;
    } else if (Rest == 1) {
        Character[Rest]->depth = 22;
    }
    // World positions put the marker on the portrait whatever the parents of the two objects are.
    Marker->set_world_position(Character[Rest]->object().world_position());
    StageIndex->set_text(fmt::format("STAGE {}", stage + 1));
    Top->set_term(fmt::format("_Mapname_{}", stage + 1));
}

void loading_EnterCombat::show_daily_dungeon() {
    DungeonName->set_term(dungeon_term(save().get(keys::dayofweek)));
    const int difficulty = save().get(keys::DailyDungeon_Mode);
    Defficulty->set_term(difficulty == 0 ? "Easy" : difficulty == 1 ? "Normal" : "Hard");
    // Must follow the read above. From here on, in the battle too, the save holds 0 until a
    // difficulty is stored again.
    save().set(keys::DailyDungeon_Mode, 0);
}

Routine loading_EnterCombat::load_battle() {
    co_await seconds(0.05f);
    core::leave_for(engine(), core::scenes::combat);
}

// Out of a battle.

void Loading_ExitCombat::describe(Description<Loading_ExitCombat> type) {
    DECLARE(type, Parser, Character_Sprite, Character_Label, Tip, ShowRewardedAd);
}

void Loading_ExitCombat::on_create() {
    Parser = find<core::Parser>("Parser");
}

void Loading_ExitCombat::on_start() {
    const std::string& hero =
        Parser->Character_Base_List[random().range(0, hero_count)].text("CharacterID");
    Character_Sprite->try_set_picture(core::body_picture(hero));
    Character_Label->set_term(core::name_term(hero));
    // Tips are numbered from 1, hence the + 1 at the upper end; the hero's rows start at 0 and use
    // their count as it is.
    Tip->set_term(fmt::format("_Tip_{}", random().range(1, tip_count + 1)));
    start(load_lobby());
}

Routine Loading_ExitCombat::load_lobby() {
    co_await seconds(0.01f);
    core::leave_for(engine(), core::scenes::lobby);
}

void Loading_ExitCombat::ShowRewardedAd() {
    constexpr std::string_view placement = "rewardedVideo";
    platform::Adverts& adverts = engine().services().adverts();
    if (adverts.is_ready(placement)) {
        advert_ = adverts.show(placement, [this](platform::AdvertResult result) {
            // Indexed by the number of the result, so the order here must match that of
            // platform::AdvertResult.
            constexpr std::array outcomes{"failed", "was skipped", "was finished"};
            engine().log(fmt::format("the advert {}", outcomes[static_cast<int>(result)]));
        });
    }
}

void Loading_Exit_Combat_NewStage::describe(Description<Loading_Exit_Combat_NewStage> type) {
    DECLARE(type, Parser, CharacterImage, BackGroundImage, MapName, CharacterCamera, width, Opened,
            Finished);
    DECLARE(type, ComfirmButton);
}

void Loading_Exit_Combat_NewStage::on_start() {
    Parser = find<core::Parser>("Parser");
    place_portrait();

    const GameMode mode = core::game_mode(save());
    const core::Table& table = core::map_table(*Parser, mode);
    // The settle methods of GameManager have already moved the saved index on, so this is the row
    // just opened. After the last stage the table has no such row, and Finished is shown in place
    // of Opened.
    const int row = core::map_row_index(save(), mode);
    Opened->set_shown(table.has_row(row));
    Finished->set_shown(!table.has_row(row));
    if (table.has_row(row)) {
        name_opened(mode, row);
    } else {
        MapName->set_term(mode == GameMode::Tower ? "NewStage_TowerFinished"
                                                  : "NewStage_StoryFinished");
    }
    // nearest_row still yields a boss and a backdrop when the index is past the end of the table.
    show_boss(*CharacterImage, nearest_row(table, row));
    BackGroundImage->try_set_picture(core::backdrop_picture(nearest_row(table, row)));
}

void Loading_Exit_Combat_NewStage::place_portrait() {
    constexpr float designed_width = 1.125f;
    const Vec2 canvas{platform::canvas_width, platform::canvas_height};
    const Ref<platform::Camera> main = platform::Camera::find_main(engine());
    // The rays start at opposite corners of the canvas, so the distance between their origins
    // along x is the visible width.
    width = main->ray_through(canvas / 2.0f).origin.x - main->ray_through(canvas / -2.0f).origin.x;

    // In shares of the screen, from its lower left corner.
    const float stretch = width / designed_width;
    const Vec2 corner{0.2f * stretch, 0.414f};
    const Vec2 size{0.62f / stretch, 0.348f};
    // The viewport is measured from the middle of the canvas, so 0.5 comes off each share: 0.2
    // becomes -0.3 of the canvas width.
    CharacterCamera->viewport = {(corner - 0.5f) * canvas, (corner + size - 0.5f) * canvas};
}

void Loading_Exit_Combat_NewStage::name_opened(GameMode mode, int row) {
    if (mode == GameMode::Story) {
        MapName->set_text(fmt::format("Stage {}", row + 1));
    } else if (mode == GameMode::DailyDungeon) {
        // Rows run through the weekdays from Monday. With three difficulties, row 7 gives day 2,
        // Wednesday, and a remainder of 1, Normal.
        MapName->set_term(dungeon_term(row / core::daily_difficulty_count));
        // Remainder 0 has no word of its own: settle_daily_dungeon opens only the next difficulty
        // of the same dungeon, never its first.
        const char* difficulty = row % core::daily_difficulty_count == 1 ? "Normal" : "Hard";
        MapName->set_text(fmt::format("{}  {}", MapName->text(), difficulty));
    } else {
        show_floor_name(*MapName, row + 1);
    }
}

void Loading_Exit_Combat_NewStage::ComfirmButton() {
    core::leave_for(engine(), core::scenes::lobby);
}

void Loading_Exit_Combat_Dead::describe(Description<Loading_Exit_Combat_Dead>) {}

Routine Loading_Exit_Combat_Dead::load_lobby() {
    co_await seconds(2);
    core::leave_for(engine(), core::scenes::lobby);
}

}  // namespace combat
