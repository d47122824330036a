// How skills show themselves: the banner of a first firing, and the icons of those in force.

#include <utility>

#include "combat_skills/card_manager.h"
#include "combat_skills/skill_manager.h"
#include "core/keys.h"
#include "core/vfx.h"
#include "platform/render/image.h"
#include "platform/render/label.h"

namespace combat_skills {

// Runs for each slot every frame. A slot without a result is left alone first, because an empty
// card slot has been given no icon.
void SkillManager::show_icon(int slot) {
    if (Skill_Result[slot].empty()) {
        return;
    }
    if (Skill_Result_LeaveTime[slot] <= 0) {
        BuffSkillIcon[slot]->hide();
    } else if (!BuffSkillIcon[slot]->is_shown_itself()) {
        // Reached only while the icon is hidden, so the entrance plays once for each time the
        // skill comes into force and not on every frame.
        start(Trigger_HeroSkillIcon_On(slot));
        announce_once(slot);
    }
}

void SkillManager::announce_once(int slot) {
    // The exchange sets the flag and returns its former value, so a slot that fires again and
    // again gets a single banner.
    if (!std::exchange(Check_Tesx_Desplay[slot], true)) {
        start(Active_SkillCharacter(slot));
    }
}

Routine SkillManager::Active_SkillCharacter(int slot) {
    constexpr float slide_time = 0.5f;
    if (slot == weapon_slot) {
        co_return;
    }
    const bool by_card = slot >= first_card_slot;
    // Negative for a pet's slot, and therefore used only when by_card is true.
    const int position = slot - first_card_slot;
    const std::string owner =
        by_card ? save().get(core::keys::deck(position)) : save().get(core::keys::Pet_Equip);
    const std::string skill = by_card ? CardManager->Skill_ID.at(position) : SkillID.at(slot);

    VFX_Global->show_skill_name(*SkillName, skill);
    VFX_Global->show_skill_description(*SkillDescription, owner, skill);
    SkillBanner_Icon->try_set_picture(core::skill_picture(skill));
    if (by_card) {
        SkillCharacter_Image->try_set_picture(core::body_picture(owner));
        SkillCharacter_Image->show();
    }
    play_sound(engine(), SkillBanner_Sound);

    VFX->OneMoveTween(SkillCharacter_Target, SkillCharacter_Aim, slide_time);
    // The slide is not awaited, so these three seconds include its half second and the banner
    // rests for about 2.5.
    co_await seconds(3);
    VFX->OneMoveTween(SkillCharacter_Target, SkillCharacter_Base, slide_time);
    // The portrait is hidden only after the slide back, or it would vanish while the banner is
    // still in view.
    co_await seconds(slide_time);
    if (by_card) {
        SkillCharacter_Image->hide();
    }
}

Routine SkillManager::Trigger_HeroSkillIcon_On(int slot) {
    const Ref<Object> icon = BuffSkillIcon.at(slot);
    // Shown before the first wait, since show_icon starts this routine whenever it finds the icon
    // hidden.
    icon->show();
    for (int step = 0; step <= 20; ++step) {
        // Shrinks from 2 through 1.5 at step 10 to the normal size of 1 at step 20, in about 0.4
        // seconds.
        icon->set_scale(2 - 0.05f * static_cast<float>(step));
        co_await seconds(0.02f);
    }
}

void SkillManager::Make_UI_CardSkill() {
    for (int position = 0; position < core::deck_size; ++position) {
        // An empty result marks a slot without a card, so this has to follow
        // Make_Skill_inCard_Info.
        if (!Skill_Result[first_card_slot + position].empty()) {
            CardSkillImage[position]->try_set_picture(
                core::skill_picture(CardManager->Skill_ID[position]));
        }
    }
}

}  // namespace combat_skills
