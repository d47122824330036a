/*
 * Holds what the reward overlays share, and the overlay for a new card. `on_start` finds the
 * partner objects that the other methods use through the fields. An overlay opens its panel
 * together with the backdrop, and on closing hides both and may message another object.
 */
#include "rewards_shops/reward_text.h"

#include "core/holders.h"
#include "core/parser.h"
#include "core/status_manager.h"
#include "core/whole.h"
#include "platform/audio/audio_source.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "rewards_shops/flashes.h"
#include "rewards_shops/reward_fx.h"

namespace rewards_shops {
namespace {

// An index into `audioclip`, so the order of that list matters.
constexpr std::size_t new_card_clip = 0;

}  // namespace

void Reward_Text::on_start() {
    object().keep_across_scenes();
    StatusManager = find<core::StatusManager>("StatusManager");
    RewardFX = find<Reward_FX>("RewardFX");
    Parser = find<core::Parser>("Parser");
    GlobalFunctionZorv = engine().find("GlobalFunctionZorv");
    OpenCount = 0;
}

void Reward_Text::open(Object& panel) {
    // An earlier flash may have been cut short along with the screen that ran it.
    Whitening->color.a = 0;
    panel.show();
    BackGroundButton->show();
}

void Reward_Text::open_on_stage(Object& panel) {
    RewardFX->Camera_Parent->show();
    open(panel);
}

void Reward_Text::close_stage(Object& anchor, Object& panel) {
    DeleteAllchilds(anchor);
    RewardFX->Camera_Parent->hide();
    panel.hide();
    BackGroundButton->hide();
}

void Reward_Text::DeleteAllchilds(Ref<Object> pObj) {
    core::clear_holder(pObj);
}

void Reward_Text::tell(std::string_view object_name, std::string_view message) const {
    // A scene without the receiver is normal: the message is then dropped.
    if (Object* receiver = engine().find(object_name)) {
        receiver->send(message);
    }
}

void Reward_Text::play_clip(std::size_t clip) {
    // `at` throws when the list has no such clip, before anything is played.
    audiosource->set_clip(audioclip.at(clip));
    audiosource->play();
}

// The id is taken by value because the routine is suspended during the flash and may outlive the
// caller's string.
Routine Reward_Text::On_Character_Get(std::string CharacterID) {
    play_clip(new_card_clip);
    const core::Row& card = Parser->character(CharacterID);
    CharacterGet_Image->try_set_picture(core::body_picture(CharacterID));
    open(*TextOb_CharacterGet);
    core::show_stars(Star_CharacterGet, card.number("Grade"));

    // The copy is granted before the surplus is worked out, so the figure below includes it. The
    // flag is set for a first copy and otherwise left as it was.
    if (grant(engine(), {CharacterID, 1})) {
        save().set(core::keys::Get_NewCard, true);
    }

    const int skill_level = save().get(core::keys::skill_level(CharacterID));
    // Levels count from 1 and rows from 0, so the saved level must be at least 1. With 5 copies
    // owned and a cost of 3 on that row, the surplus is 2 and the label ends in "+2".
    const int spent = Parser->SkillUP_List[skill_level - 1].number("CharacterCost");
    const int surplus =
        core::saturated(core::Whole{save().get(core::keys::owned(CharacterID))} - spent);
    CharacterName_Get->set_term(core::name_term(CharacterID));
    CharacterAccumulate_Get->set_shown(surplus >= 1);
    if (surplus >= 1) {
        // The term goes in first because the next step reads the label's text back and appends to
        // it; otherwise the suffix from an earlier card would stay in front.
        CharacterAccumulate_Get->set_term("Accumulate");
        CharacterAccumulate_Get->set_text(
            fmt::format("{} +{}", CharacterAccumulate_Get->text(), surplus));
    }
    co_await play_flash(new_card_flash, Whitening_CharacterGet, RewardFX);
}

void Reward_Text::Close_Character_Get() {
    // This overlay was opened without the effects' stage, so there is no anchor to empty and no
    // camera to hide.
    TextOb_CharacterGet->hide();
    BackGroundButton->hide();
    tell("GameManager", "Clear_Stage");
}

}  // namespace rewards_shops
