/*
 * Fills and runs the window of one hero, chosen by the screen's `SelectCharacterIndex`.
 * `Set_Status` copies the hero's table row and saved progress into the fields, and the `show_*`
 * helpers then draw from those fields, so the fields must be filled first. Each raise checks its
 * cap and price, changes the save and then brings the matching field up to date. The figures for
 * health, damage and the rest pass through `StatusManager`, which holds one card's values at a
 * time and has to be filled for this hero before they are read. Both ways out go through
 * `put_away`.
 */
#include "collections/popup_character_info.h"

#include "collections/captions.h"
#include "collections/character_inven.h"
#include "collections/deck.h"
#include "core/captions.h"
#include "core/cards.h"
#include "core/holders.h"
#include "core/parser.h"
#include "core/status_manager.h"
#include "core/vfx.h"
#include "core/wallet.h"
#include "platform/audio/sound.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "rewards_shops/reward_text.h"

namespace collections {
namespace {

// The skill table is read at the current level, and only below this one, so row 10 is the last
// that a raise needs. From here on `show_skill` shows a price of 0 and `Do_SkillUP` refuses.
constexpr int highest_skill_level = 11;
/// From the start of the name to the middle of the type's icon.
constexpr int type_icon_gap = 30;

/// A grade that the rules do not know counts as the highest.
int highest_level(int grade) {
    // A cap of zero or less is what marks a grade as unknown.
    const int cap = core::level_cap(grade);
    return cap > 0 ? cap : core::level_cap(core::highest_grade);
}

}  // namespace

void Popup_CharacterInfo::describe(Description<Popup_CharacterInfo> type) {
    UpgradeScreen::describe(type);
    DECLARE(type, CharacterIndex, CharacterID, Grade, CharacterLevel, Character_MaxLv,
            SmeltingLevel, SkillID, Skill_Level, LevelUPCost, SkillUPCost, SmeltingCost);
    DECLARE(type, Character_Inven, PoP, Grid, Use_In, InDeck_Notice, CharacterName,
            CharacterDescription, CharacterImage, Rarity_Frame, CombatType, Star, Lv, MaxLv);
    DECLARE(type, HP, DPS, Accuracy, PotionHealing, GoldPerTap, Luck, HP_Arrow, Attack_Arrow,
            Accuracy_Arrow, Heal_Arrow, Gold_Arrow);
    DECLARE(type, Skill_Ob, NoSkill_Notice, SkillIcon_Ob, SkillIcon, SkillName, Skill_Description,
            CharacterSkillLv, LevelUPCost_T, SkillUPCost_T, SmeltingCost_T);
    DECLARE(type, Set_Status, Close_Window, Set_Before_Equip_Character, Do_LevelUp, Do_SkillUP,
            Do_Smelting);
}

// Filling the window.

void Popup_CharacterInfo::Set_Status() {
    // The sound belongs to opening. A refill while the window is already up stays silent, which is
    // why this is tested before `show`.
    if (!PoP->is_shown()) {
        platform::play_sound(engine(), {"ui/open"});
    }
    PoP->show();
    Grid->hide();
    Character_Inven->Grid_Con = false;

    // The index is kept as well as read, so that `Set_Before_Equip_Character` can hand the same
    // hero back to the screen later.
    CharacterIndex = Character_Inven->SelectCharacterIndex;
    const core::Row& character = Parser->Character_Base_List[CharacterIndex];
    CharacterID = character.text("CharacterID");
    Grade = character.number("Grade");
    SkillID = character.text("BaseSkill");
    // `show_level_and_cost` compares the level with this cap, so it has to be known before the
    // drawing starts.
    Character_MaxLv = highest_level(Grade);
    CharacterLevel = save().get(keys::level(CharacterID));
    SmeltingLevel = save().get(keys::smelting(CharacterID));
    Skill_Level = save().get(keys::skill_level(CharacterID));

    show_portrait(character);
    show_figures();
    show_skill();
    show_level_and_cost();
    SmeltingCost = show_upgrade_offer(*SmeltingCost_T, SmeltingLevel);
    // Exactly one of the two is shown: the button for a hero outside the deck, the notice for one
    // already in it.
    const bool in_deck = is_in_deck(save(), CharacterID);
    Use_In->set_shown(!in_deck);
    InDeck_Notice->set_shown(in_deck);
}

void Popup_CharacterInfo::show_portrait(const core::Row& character) {
    show_name(*CharacterName, CharacterID, SmeltingLevel);
    CharacterDescription->set_term(core::description_term(CharacterID));
    CombatType->try_set_picture(core::combat_type_picture(character.text("CombatType")));
    // The width is that of the name just set, upgrade step included, so `show_name` has to run
    // first. A name 200 wide puts the icon 200 / 2 + 30 = 130 before the name's position on the x
    // axis; this counts on the name being centred on that position. Halving drops the fraction, so
    // 201 gives 130 too.
    const int name_width = static_cast<int>(CharacterName->layout().bounds.size().x);
    CombatType->object().set_position(CharacterName->object().position() -
                                      Vec3{name_width / 2 + type_icon_gap, 0, 0});
    core::show_stars(Star, Grade);
    Rarity_Frame->try_set_picture(core::rarity_picture(character.text("Rarity")));
    CharacterImage->try_set_picture(core::body_picture(CharacterID));
}

void Popup_CharacterInfo::show_figures() {
    // Refills the `*_Card_One` values, which may still be those of another card, before the labels
    // read them.
    StatusManager->Make_Card_Info(CharacterID);
    show_number(*HP, StatusManager->MaxHP_Card_One);
    show_number(*DPS, StatusManager->Card_DPS_One);
    show_number(*PotionHealing, StatusManager->PotionHeal_Card_One);
    show_number(*Accuracy, StatusManager->Accuracy_Card_One);
    show_number(*GoldPerTap, StatusManager->GoldPerTap_Card_One);
    show_number(*Luck, StatusManager->Luck_Card_One);
}

// The table holds running totals of copies, while the label shows progress within the current
// level. With totals of 5 for the level before and 15 for this one, a hero with 9 copies shows 9 -
// 5 = 4 out of 15 - 5 = 10. The level must be at least 1, because the row before it is read as
// well.
void Popup_CharacterInfo::show_skill() {
    const bool has_skill = SkillID != core::none;
    Skill_Ob->set_shown(has_skill);
    NoSkill_Notice->set_shown(!has_skill);
    if (has_skill) {
        VFX->show_skill_name(*SkillName, SkillID);
        VFX->show_skill_description(*Skill_Description, CharacterID, SkillID);
        SkillIcon->try_set_picture(core::skill_picture(SkillID));
    }
    core::show_level(*CharacterSkillLv, Skill_Level);
    // Returning here keeps the table from being read for a level that cannot be left.
    if (Skill_Level >= highest_skill_level) {
        show_number(*SkillUPCost_T, 0);
        return;
    }
    const int counted = copies_to_leave(Skill_Level - 1);
    SkillUPCost = copies_to_leave(Skill_Level) - counted;
    SkillUPCost_T->set_text(out_of(save().get(keys::owned(CharacterID)) - counted, SkillUPCost));
}

void Popup_CharacterInfo::show_level_and_cost() {
    show_number(*Lv, CharacterLevel);
    MaxLv->set_text(fmt::format("/ {}", Character_MaxLv));
    // At the cap there is no next price, so 0 is shown and the cost table is not consulted.
    if (CharacterLevel >= Character_MaxLv) {
        show_number(*LevelUPCost_T, 0);
        return;
    }
    LevelUPCost = level_up_cost();
    show_number(*LevelUPCost_T, LevelUPCost);
}

int Popup_CharacterInfo::level_up_cost() const {
    // The row is the level being left and the column is named after the grade: a hero of grade 3
    // at level 7 pays what row 7 holds under "3". Callers check the cap first.
    return Parser->LevelUPCost_Character_List[CharacterLevel].number(std::to_string(Grade));
}

int Popup_CharacterInfo::copies_to_leave(int skill_level) const {
    return Parser->SkillUP_List[skill_level].number("CharacterCost");
}

// Pairs each label with its own arrow, for `Do_LevelUp` to animate and `put_away` to hide. Luck is
// drawn by `show_figures` but has no arrow, so it is not listed.
auto Popup_CharacterInfo::rising_figures() const -> std::array<RisingFigure, 5> {
    return {{{HP, HP_Arrow},
             {DPS, Attack_Arrow},
             {Accuracy, Accuracy_Arrow},
             {PotionHealing, Heal_Arrow},
             {GoldPerTap, Gold_Arrow}}};
}

// Raising the hero.

void Popup_CharacterInfo::Do_LevelUp() {
    if (CharacterLevel >= Character_MaxLv) {
        refuse("AlreadyMaxLevel");
        return;
    }
    LevelUPCost = level_up_cost();
    // Paying is the last check, so a hero at the cap is refused before any gold is taken.
    if (!core::try_spend(save(), keys::Gold, LevelUPCost)) {
        refuse("NotEnoughGold");
        return;
    }
    // Raises the field and the save together. `show_level_and_cost` below draws from the field and
    // also takes the next price from it.
    save().set(keys::level(CharacterID), ++CharacterLevel);
    for (const auto& [label, arrow] : rising_figures()) {
        start(VFX->Bigger_Status(label, arrow, 0));
    }
    celebrate("reward/level_up");
    show_figures();
    StatusManager->Make_Card_Equip_Info();
    show_level_and_cost();
}

void Popup_CharacterInfo::Do_SkillUP() {
    if (Skill_Level >= highest_skill_level) {
        refuse("AlreadyMaxLevel");
        return;
    }
    // Copies are counted, never spent.
    if (save().get(keys::owned(CharacterID)) < copies_to_leave(Skill_Level)) {
        refuse("Get Same Card More");
        return;
    }
    // Since the copies stay owned, the same total is measured against a higher row next time. With
    // 15 copies and rows 1 to 3 holding 5, 15 and 30, a hero at level 1 can be raised twice and is
    // refused at level 3.
    save().set(keys::skill_level(CharacterID), ++Skill_Level);
    show_skill();
    start(VFX->BiggerAndBack(SkillIcon_Ob));
    celebrate("reward/level_up");
}

void Popup_CharacterInfo::Do_Smelting() {
    using Overlays = rewards_shops::Reward_Text;
    // The overlay measures the gains from these figures, and a level-up leaves another card's.
    StatusManager->Make_Card_Info(CharacterID);
    attempt_upgrade({character_upgrades, &Overlays::On_Character_Smelting,
                     &Overlays::On_Character_Smelting_Fail},
                    CharacterID);
    // `attempt_upgrade` is given the id and not this field, so the step is read back from the
    // save, whether the attempt won, lost or was refused.
    SmeltingLevel = save().get(keys::smelting(CharacterID));
}

// Leaving.

void Popup_CharacterInfo::put_away() {
    // An arrow left from a level-up would otherwise be there when the window opens for the next
    // hero.
    for (const RisingFigure& figure : rising_figures()) {
        figure.arrow->hide();
    }
    PoP->hide();
    hide_message();
}

void Popup_CharacterInfo::Close_Window() {
    put_away();
    Character_Inven->return_to_browsing();
}

void Popup_CharacterInfo::Set_Before_Equip_Character() {
    put_away();
    // Makes the hero of this window the screen's selection before `Button_Use` is called there.
    Character_Inven->SelectCharacterIndex = CharacterIndex;
    Character_Inven->Button_Use();
}

}  // namespace collections
