// The lobby's chapter strip, and the panoramas that slide behind it.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/keys.h"
#include "core/parser.h"
#include "core/tween.h"
#include "lobby/map_icon.h"
#include "lobby/progress.h"
#include "lobby/ui_map_scean.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/render/panel.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"

namespace lobby {

namespace keys = core::keys;
using core::stages_per_chapter;
using platform::Sprite;

namespace {

// Chapters count from 0. With 50 stages in chapters of 10, for example, this would be 50 / 10 - 1
// = 4.
constexpr int last_chapter = core::story_stage_count / stages_per_chapter - 1;
// The icons on either side of a chapter's stages.
constexpr int before_icon = -1;
constexpr int next_icon = stages_per_chapter;

constexpr float strip_y = 217;
/// How near the middle an icon must be to be chosen.
constexpr float choosing_reach = 10;

void show_panorama(Sprite& sprite, int chapter) {
    sprite.set_picture(fmt::format("Stage/{}", chapter));
}

/// The scale that it ends with is measured against the one that the scene gives it.
void show_side_panorama(Sprite& sprite, int chapter) {
    show_panorama(sprite, chapter);
    const Vec2 size = sprite.world_rect().size();
    // The scale is inverse to the measured size: a width of 1900 gives 0.0023, and 3800 gives half
    // that. The measurement must follow the change of picture and precede the new scale. A second
    // call on the same sprite would measure the scale set here and give another result.
    sprite.object().set_scale({1900 / size.x * 0.0023f, 1200 / size.y * 0.0038f, 1});
}

}  // namespace

void UI_MapScean::open_saved_chapter() {
    // Beyond the story's end the last chapter stays on show, at its way onward.
    const int stage = std::min(save().get(keys::Current_Normal_Map_Index), core::story_stage_count);
    // Both ends of the strip work out. A saved -1, the camp, divides to chapter 0 and gives icon
    // -1. A saved story_stage_count divides to one past the last chapter, is held to the last, and
    // gives icon stages_per_chapter, the way onward.
    CurrentStageIntro = std::min(stage / stages_per_chapter, last_chapter);

    show_panorama(*BackgroundImage, CurrentStageIntro);
    // The first chapter has no panorama before it.
    if (CurrentStageIntro > 0) {
        show_side_panorama(*BeforeBackgroundImage, CurrentStageIntro - 1);
    }
    show_side_panorama(*NextBackgroundImage, CurrentStageIntro + 1);
    MakeMapIcon();
    ChangeMapIcon_Imediate(stage - stages_per_chapter * CurrentStageIntro);
}

// Adds the icons in the order that strip_position counts on: the way back, the stages, the way
// onward. It needs CurrentStageIntro, and it removes no earlier icons, so calling it twice would
// double the strip.
void UI_MapScean::MakeMapIcon() {
    MapIconMapScean& before = add_map_icon(*BeforeMap, before_icon);
    if (CurrentStageIntro == 0) {
        before.MapImage->set_picture("ui/camp");
    }
    for (int index = 0; index < stages_per_chapter; ++index) {
        const int stage = stages_per_chapter * CurrentStageIntro + index;
        // With 4 as the last cleared stage, stages 0 to 4 are marked cleared, 5 is open with
        // neither mark, and 6 onward are locked and shown as black shapes.
        const bool locked = is_locked(stage, last_cleared_stage());
        MapIconMapScean& icon = add_map_icon(*MapIcon_Templet, index);
        MapIcon[index] = icon.object();
        icon.MapImage->set_picture(core::body_picture(fmt::format("Character_{}", stage)));
        if (locked) {
            icon.MapImage->color = Color{0, 0, 0, 1};
        }
        icon.Locked->set_shown(locked);
        icon.Cleared->set_shown(stage <= last_cleared_stage());
    }
    MapIconMapScean& next = add_map_icon(*NextMap, next_icon);
    if (CurrentStageIntro == last_chapter) {
        next.MapImage->set_picture("ui/prism");
    }
    MapParent->reposition();
}

// Copies a pattern into the strip and shows the copy, even if the pattern itself is hidden. The
// reference belongs to the copied object and is good only while that lives.
MapIconMapScean& UI_MapScean::add_map_icon(const Object& pattern, int map_index) {
    Object& copy = pattern.copy(&MapParent->object());
    copy.set_scale(1);
    copy.show();
    auto& icon = copy.get<MapIconMapScean>();
    icon.MapIndex = map_index;
    return icon;
}

// The strip moves left as the index rises: icon -1 stands at x 0, icon 0 at minus one
// MapIconScroll_Factor, icon 1 at minus two.
Vec3 UI_MapScean::strip_position(int map_index) const {
    return {-(static_cast<float>(map_index + 1) * MapIconScroll_Factor), strip_y, 0};
}

float UI_MapScean::strip_x() const {
    return MapIconScroll->object().position().x;
}

void UI_MapScean::ChangeMapIcon_Imediate(int MapIndex) {
    MapIconScroll->object().set_position(strip_position(MapIndex));
}

// Takes an icon's index within the chapter, not a stage number. The spring and the tween are given
// the same destination, and the aim object is moved there before the tween starts towards it.
void UI_MapScean::ChangeMapIcon(int MapIndex) {
    MapIconScroll->spring_to(strip_position(MapIndex));
    MapIconScroll_Aim->set_position(strip_position(MapIndex));
    Tween->OneMoveTween(MapIconScroll->object(), MapIconScroll_Aim, 0.2f);
}

// Turns the strip's position into a choice. While the strip is between icons nothing is within
// reach, so the last choice stands. The comparison with CurrentMapIndex keeps a resting strip from
// saving again on each call. The saved number may be -1 or the next chapter's first stage, and
// open_saved_chapter accepts both.
void UI_MapScean::MapIcon_Position() {
    for (int index = before_icon; index <= next_icon; ++index) {
        const int stage = stages_per_chapter * CurrentStageIntro + index;
        if (stage != CurrentMapIndex &&
            std::abs(strip_x() - strip_position(index).x) <= choosing_reach) {
            CurrentMapIndex = stage;
            save().set(keys::Current_Normal_Map_Index, stage);
            show_chosen_stage();
        }
    }
}

void UI_MapScean::show_chosen_stage() {
    const int stage = CurrentMapIndex;
    // Names and numbers shown to the player count from 1. The camp, at -1, has neither, and its
    // own heading is shown instead.
    if (stage >= 0) {
        MapName->set_term(fmt::format("_Mapname_{}", stage + 1));
        MapNumber->set_text(fmt::format("Stage{}", stage + 1));
    }
    CampHeading->set_shown(stage < 0);
    EndHeading->set_shown(stage >= core::story_stage_count);
    StageHeading->set_shown(is_story_stage(stage));

    const int chapter = stage / stages_per_chapter;
    // Only an icon outside the shown chapter can travel. With chapters of 10 and chapter 0 on
    // show, the way onward is stage 10, whose chapter is 1. The last chapter's way onward is no
    // story stage, so it does not travel.
    const bool travels = is_story_stage(stage) && chapter != CurrentStageIntro;
    if (is_story_stage(stage)) {
        RealmName->set_term(fmt::format("_Realm_{}", chapter));
    }
    StoryButton_Label->set_term(travels ? "Lobby_Travel" : "Lobby_Battle");
    // The way to another chapter is gold even while its first stage is locked. A stage of this
    // chapter must be open, and the camp and the story's end stay grey.
    StoryButton->set_picture(entry_button_picture(
        travels || (is_story_stage(stage) && !is_locked(stage, last_cleared_stage()))));
}

void UI_MapScean::follow_strip() {
    // The clip moves against the strip by the same amount, so the visible window stays still while
    // the icons pass through it.
    MapIconScroll->object().get<platform::Panel>().clip_offset = {-strip_x(), 0};
    // The panorama slides more slowly than the strip, and so seems further away.
    BackgroundImage->object().set_position({strip_x() * 123 / 222 + 615, 49, 0});
}

void UI_MapScean::UIText() {
    // The camp and the story's end have no row in Map_List.
    if (is_story_stage(CurrentMapIndex)) {
        Fever->set_shown(Parser->Map_List[CurrentMapIndex].number("InfinityAttack") == 1);
    }
}

}  // namespace lobby
