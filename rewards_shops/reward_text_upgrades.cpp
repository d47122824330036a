/*
 * Fills and opens the overlays that show how strengthening a card, a weapon or a pet turned out,
 * and the overlay for a newly gained weapon. Each outcome is a routine that sets labels and
 * pictures first and then awaits a flash, so the overlay is complete before the flash plays.
 * Effects and pet models go into a holder of RewardFX, and the matching Close method must hand
 * that same holder to close_stage. Card and weapon gains come from StatusManager, whose fields are
 * read, recomputed for the item and read again.
 */
#include "core/formats.h"
#include "core/parser.h"
#include "core/pets.h"
#include "core/status_manager.h"
#include "core/whole.h"
#include "platform/animation/animator.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "rewards_shops/flashes.h"
#include "rewards_shops/reward_fx.h"
#include "rewards_shops/reward_text.h"

namespace rewards_shops {
namespace {

using platform::Image;
using platform::Label;

constexpr std::string_view aura_effect = "Prefabs/pf_vfx-ult_demo_psys_loop_oversoul";
constexpr std::string_view fire_effect = "Prefabs/pf_vfx-ult_demo_psys_loop_fireDance";

constexpr Color failed_card_tint = Color::bytes(68, 68, 68);
constexpr Color failed_weapon_tint = Color::bytes(255, 0, 0);

// Shows the new value and, separately, how far it lies from the old one: 120 and 150 give "150"
// and "30". No sign is added for a rise. The difference is taken in core::Whole because an int
// subtraction could overflow, which is undefined.
void show_rise(Label& figure, Label& gain, int before, int after) {
    figure.set_text(std::to_string(after));
    gain.set_text(std::to_string(core::saturated(core::Whole{after} - before)));
}

std::string speed_text(float attacks_per_second) {
    return core::short_decimal(attacks_per_second) + core::attack_speed_unit;
}

/// After the first step of the flash the pet acts, unless its overlay has been closed by then.
Routine flash_with_pet(Flash flash, Ref<Image> sheet, Ref<Reward_FX> stage, Ref<Object> pet,
                       const char* trigger) {
    // Splitting after one step requires a flash that has at least one.
    co_await play_flash(flash.first(1), sheet, stage);
    // The reference is tested after the wait, since a test before it would say nothing about a pet
    // that went away in between. A pet without an Animator below it is skipped too, and the rest
    // of the flash plays either way.
    if (auto* animator = pet ? pet->find_downward<platform::Animator>() : nullptr) {
        animator->set_trigger(trigger);
    }
    co_await play_flash(flash.subspan(1), sheet, stage);
}

}  // namespace

// Cards.

Routine Reward_Text::On_Character_Smelting(std::string CharacterID, int UPLevel) {
    RewardFX->place(aura_effect, *RewardFX->CharacterLevelUP, Vec3{0, 0.55f, -1.8f});
    CharacterName_Smelting->set_term(core::name_term(CharacterID));
    CharacterLv_SmeltingLevel->set_text(std::to_string(UPLevel));
    CharacterImage_Smeting->try_set_picture(core::body_picture(CharacterID));
    open_on_stage(*TextOb_CharacterSmelting);

    // Make_Card_Info overwrites these four fields, so the old figures must be copied before the
    // call. The gains are right only if the fields still hold this card as it was before the
    // upgrade.
    const int hit_points = StatusManager->MaxHP_Card_One;
    const int damage = StatusManager->Card_DPS_One;
    const int accuracy = StatusManager->Accuracy_Card_One;
    const int heal = StatusManager->PotionHeal_Card_One;
    StatusManager->Make_Card_Info(CharacterID);
    show_rise(*HP, *HP_UP, hit_points, StatusManager->MaxHP_Card_One);
    show_rise(*DPS, *DPS_UP, damage, StatusManager->Card_DPS_One);
    show_rise(*Accuracy, *Accuracy_UP, accuracy, StatusManager->Accuracy_Card_One);
    show_rise(*PotionHeal, *PotionHeal_UP, heal, StatusManager->PotionHeal_Card_One);
    co_await play_flash(success_flash, Whitening, RewardFX);
}

// A failure places no effect and shows no figures, just the name and the tinted picture of the
// card.
Routine Reward_Text::On_Character_Smelting_Fail(std::string CharacterID) {
    open(*TextOb_CharacterSmelting_Fail);
    CharacterName_Smelting_Fail->set_term(core::name_term(CharacterID));
    CharacterImage_Smeting_Fail->try_set_picture(core::body_picture(CharacterID));
    CharacterImage_Smeting_Fail->color = failed_card_tint;
    co_await play_flash(failure_flash, Whitening, RewardFX);
}

// Ends either outcome, so the caller need not know which overlay is open. The card popup is told
// last, once both overlays have been dealt with.
void Reward_Text::Close_Character_Smelting() {
    close_stage(*RewardFX->CharacterLevelUP, *TextOb_CharacterSmelting);
    TextOb_CharacterSmelting_Fail->hide();
    tell("PopUp_CharacterInfo", "Set_Status");
}

// Weapons.

void Reward_Text::show_weapon(std::string_view weapon_id, bool is_new) {
    // New and upgraded weapons share this overlay. Both parts are set on each call, because the
    // previous use may have left the other one shown.
    WeaponGet_Part->set_shown(is_new);
    WeaponSmelting_Part->set_shown(!is_new);
    open_on_stage(*TextOb_Weapon);
    // Whatever its size, the picture fills this box, which its parent enlarges to a square.
    constexpr Vec2 box{0.2f, 0.25f};
    // Width and height are scaled separately: a picture of 0.5 by 0.5 gets the scale 0.4 by 0.5.
    // If no picture can be set, the old scale stays.
    if (WeaponImage->try_set_picture(core::icon_picture(weapon_id))) {
        WeaponImage->object().set_scale(Vec3{box / WeaponImage->actual_size(), 1});
    }
}

Routine Reward_Text::On_WeaponSmelting(std::string WeaponID, int UPLevel) {
    RewardFX->place(fire_effect, *RewardFX->WeaponLevelUP, Vec3{0, -1.7f, 6.54f});
    show_weapon(WeaponID, false);
    WeaponName->set_term(core::name_term(WeaponID));
    WeaponSmeltingLevel->set_text(std::to_string(UPLevel));

    // As with cards, these are copied before Make_Weapon_Info replaces them.
    const int attack = StatusManager->WeaponAttack_Base;
    const float speed = StatusManager->WeaponSpeed_Base;
    StatusManager->Make_Weapon_Info(WeaponID);
    show_rise(*WeaponDamage, *WeaponDamageUP, attack, StatusManager->WeaponAttack_Base);
    AttackSpeed_Smelting->set_text(speed_text(StatusManager->WeaponSpeed_Base));
    AttackSpeed_Smelting_UP->set_text(speed_text(StatusManager->WeaponSpeed_Base - speed));
    // Skill levels count from one and upgrades from zero, so an upgrade to level 3 shows skill
    // level 4.
    WeaponSkillLevel->set_text(std::to_string(UPLevel + 1));
    co_await play_flash(success_flash, Whitening, RewardFX);
}

Routine Reward_Text::On_WeaponSmelting_Fail(std::string WeaponID) {
    WeaponImage_Fail->try_set_picture(core::icon_picture(WeaponID));
    WeaponImage_Fail->color = failed_weapon_tint;
    WeaponName_Fail->set_term(core::name_term(WeaponID));
    open_on_stage(*TextOb_Weapon_Fail);
    co_await play_flash(failure_flash, Whitening, RewardFX);
}

void Reward_Text::Close_WeaponSmelting() {
    close_stage(*RewardFX->WeaponLevelUP, *TextOb_Weapon);
    TextOb_Weapon_Fail->hide();
    WeaponImage->color = Color{};
    tell("Weapon_Inven", "Rebuild_List");
}

// Uses the overlay of On_WeaponSmelting but a holder of its own, so it has to be ended by
// Close_Weapon_Get and not by Close_WeaponSmelting.
Routine Reward_Text::On_Weapon_Get(std::string WeaponID, int Level) {
    RewardFX->place(fire_effect, *RewardFX->WeaponGet);
    show_weapon(WeaponID, true);
    WeaponName->set_text(Parser->weapon(WeaponID).text("Name"));
    WeaponLv->set_text(std::to_string(Level));
    co_await play_flash(new_weapon_flash, Whitening, RewardFX);
}

void Reward_Text::Close_Weapon_Get() {
    close_stage(*RewardFX->WeaponGet, *TextOb_Weapon);
}

// Pets.

Object& Reward_Text::place_pet(std::string_view pet_id) {
    constexpr float shrinking = 6;
    // Which model stands for the pet depends on the index saved for it, not on the ID alone.
    const std::string path = core::pet_model(save().get(core::keys::index(pet_id)));
    Object& model = RewardFX->place(path, *RewardFX->PetEvolution, Vec3{0, 0.1f, 3.88f});
    // The scale is computed from the template rather than from the placed copy, so it does not
    // depend on what placing did to the copy. A template scale of 3 becomes 0.5.
    model.set_scale(engine().load_template(path).scale() / shrinking);
    model.set_rotation(platform::euler({0, 180, 0}));
    return model;
}

Routine Reward_Text::On_PetEvolution(std::string PetID, int UPLevel) {
    RewardFX->place(aura_effect, *RewardFX->PetEvolution);
    // Held as a Ref, not as a plain reference, because the flash is awaited and the pet may be
    // gone before it ends.
    const Ref<Object> model = place_pet(PetID);
    open_on_stage(*TextOb_PetEvolution);

    const core::Row& pet = Parser->pet(PetID);
    PetName->set_term(core::name_term(PetID));
    PetSkillName_1->set_term(core::name_term(pet.text("ActiveSkill")));
    PetSkillName_2->set_term(core::name_term(pet.text("PassiveSkill")));
    PetEvolutionLevel_Cur->set_text(fmt::format("+{}", UPLevel));
    const std::string skill_level = fmt::format("Lv. {}", UPLevel + 1);
    PetSkillBeforeLevel_1->set_text(skill_level);
    PetSkillBeforeLevel_2->set_text(skill_level);
    PetEvolutionLevel_UP->set_text("1");
    PetSkillCurLevel_1->set_text("1");
    PetSkillCurLevel_2->set_text("1");
    // UPLevel is the level just reached, so the damage is compared with that of one level below:
    // for 3, levels 2 and 3. The gains set to "1" above rest on the same single step.
    show_rise(*PetSkillBeforeAP, *PetSkillCurAP, core::pet_damage(*Parser, PetID, UPLevel - 1),
              core::pet_damage(*Parser, PetID, UPLevel));
    co_await flash_with_pet(success_flash, Whitening, RewardFX, model, "GoAttack");
}

Routine Reward_Text::On_PetEvolution_Fail(std::string PetID) {
    const Ref<Object> model = place_pet(PetID);
    open_on_stage(*TextOb_PetEvolution_Fail);
    PetName_Fail->set_term(core::name_term(PetID));
    co_await flash_with_pet(pet_failure_flash, Whitening, RewardFX, model, "GoDie");
}

// Success and failure both put the pet into this holder, so it is handed over whichever of the two
// was shown.
void Reward_Text::Close_PetEvolution() {
    close_stage(*RewardFX->PetEvolution, *TextOb_PetEvolution);
    TextOb_PetEvolution_Fail->hide();
    tell("Pet_Root", "Rebuild_List");
}

}  // namespace rewards_shops
