// What a hit shows.

#include "combat/effects.h"
#include "combat/main_ui.h"
#include "combat/rules.h"
#include "combat_skills/weapon_manager.h"
#include "core/status_manager.h"
#include "platform/render/label.h"
#include "platform/widgets/touches.h"

namespace combat {
namespace {

// Three times the size of the plain default would not be enough to guess the unit: this scale
// applies to the spawned copy of `TouchFX` alone, not to its template.
constexpr Vec3 touch_effect_scale{15};
constexpr Vec3 critical_number_position{-50, 0, 0};
constexpr Vec3 card_pop_up_scale{0.125f, 0.125f, 1};

}  // namespace

void MainUI::TouchHit() {
    const auto touch = platform::pointer_hit(engine());
    // Both draws come before the test for a touch, so a call without one still moves the random
    // sequence on by two numbers.
    const float aside = random().range(-TouchRandom, TouchRandom);
    const float above = random().range(-TouchRandom, TouchRandom);
    if (!touch) {
        return;
    }
    Counter_Text->set_shown(WeaponManager->WeaponCounter && WeaponManager->CounterUI_Ready &&
                            core::named_mode(save()) == core::GameMode::Tower);
    const Vec3 place{touch->x + aside, touch->y + above, 0};
    // The touch and its random offset are added in world space, and only then turned into the
    // parent's own coordinates, in which a spawned copy is placed.
    spawn(*TouchFX, *Damage_UI_Parent, Damage_UI_Parent->to_local(place), touch_effect_scale);
}

void MainUI::Damage_UI_Start(int damage, bool critical) {
    pop_number(*Damage_UI, *DamageDisplay, damage, critical);
}

void MainUI::Counter_UI_Start(int damage, bool critical) {
    pop_number(*Counter_UI, *CounterDisplay, damage, critical);
}

/// `number` lies within the template `pop_up`, so the copy takes it as it is made to stand here.
void MainUI::pop_number(const Object& pop_up, Label& number, int damage, bool critical) {
    // Read afresh on each call, which is right only because every call puts the label back before
    // it ends.
    const Vec3 rest = number.object().position();
    number.object().set_position(critical ? critical_number_position : rest);
    number.set_text(std::to_string(damage));
    Object& copy = spawn(pop_up, *Damage_UI_Parent);
    // Without this a critical hit would leave the template at its offset, and the next normal hit
    // would take that offset for the resting place.
    number.object().set_position(rest);
    if (critical) {
        spawn(*Critical_Mark, copy, critical_number_position);
    }
}

void MainUI::Miss_UI_Start() {
    const std::string& skill = StatusManager->EnemySkill;
    // The wording follows the monster's current skill alone; with any other skill the pop-up reads
    // as a plain miss.
    Miss_Text->set_term(skill == enemy_skill::no_weapon_damage ? "DefenseWeapon"
                        : skill == enemy_skill::no_card_damage ? "DefenseHeroesAttack"
                                                               : "Miss");
    spawn(*Miss_UI, *Damage_UI_Parent);
}

void MainUI::Damage_UI_Start_Card(int subject, int damage) {
    DamageDisplay_Card->set_text(std::to_string(damage));
    // Card 1 takes parent 0 and card 4 takes parent 3. A subject outside 1 to 4 makes `at` throw,
    // after the label has already taken the new number.
    spawn(*Damage_UI_Card, *Damage_UI_Card_Parent.at(subject - 1), Vec3{0}, card_pop_up_scale);
}

}  // namespace combat
