/*
 * Runs the bottom and top bars of the lobby's screens. A tab button goes through `open_tab`, which
 * leaves for the scene and saves the tab's tag; `light_tab` later reads that tag back to choose
 * the light. Thus the save, not the bar object, carries the open tab from one scene to the next.
 * Both bars redraw only when their `SaveWatch` reports a change.
 */
#include "lobby/bars.h"

#include "core/scenes.h"
#include "core/stamina.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"

namespace lobby {

namespace keys = core::keys;
namespace scenes = core::scenes;

void open_tab(platform::Engine& engine, std::string_view scene, const char* tag) {
    core::leave_for(engine, scene);
    engine.save().set(keys::SceneName, tag);
}

void BottomManu::describe(Description<BottomManu> type) {
    DECLARE(type, Combat_Intro, Field, Shop, Card, Weapon, Pet);
    DECLARE(type, Combat_Intro_M, Field_M, Shop_M, Card_M, Weapon_M, Pet_M);
    DECLARE(type, Pet_Tab, Gamble_Tab, Achievement_Tab);
    DECLARE(type, LoadCombatIntroScean, LoadFieldScean, LoadShopScean, LoadTeamScean, LoadItemScean,
            LoadITemScean, LoadPetScean, LoadAchievementScean, LoadGamBleScean, LoadCombatScean,
            Check_Mark);
}

void BottomManu::on_frame() {
    if (watch_.sees_change(save())) {
        light_tab();
        Check_Mark();
    }
}

void BottomManu::light_tab() {
    const std::string tag = save().get(keys::SceneName);
    // The loop has no early exit, because the lights that do not match must also be switched off.
    bool any_lit = false;
    for (const auto& [light, its_tag] :
         {std::pair<Ref<Object>, const char*>{Combat_Intro, tab_tag::stage},
          {Field, tab_tag::field},
          {Shop, tab_tag::shop},
          {Card, tab_tag::team},
          {Weapon, tab_tag::weapons}}) {
        light->set_shown(tag == its_tag);
        any_lit |= tag == its_tag;
    }
    Pet->set_shown(!any_lit);
    // "GAMBLE" matches none of the five lights above, so `Pet` is lit and moved to `Gamble_Tab`. A
    // tag without a tab here, such as "COMBAT", falls back to `Pet_Tab`.
    const Ref<Object> tab = tag == tab_tag::gamble         ? Gamble_Tab
                            : tag == tab_tag::achievements ? Achievement_Tab
                                                           : Pet_Tab;
    Pet->set_position(tab->position());
}

// A mark that gives way is only hidden, and its flag stays saved. With a full field and a new
// card, the field's mark shows first, and the card's follows at the first check after the stamina
// is no longer full.
void BottomManu::Check_Mark() {
    const bool field = core::field_stamina.is_full(save());
    const bool card = !field && save().get(keys::Get_NewCard);
    Field_M->set_shown(field);
    Card_M->set_shown(card);
    Weapon_M->set_shown(!field && !card && save().get(keys::Get_NewWeapon));
}

void BottomManu::LoadCombatIntroScean() {
    open_tab(engine(), scenes::lobby, tab_tag::stage);
}

void BottomManu::LoadFieldScean() {
    open_tab(engine(), scenes::field, tab_tag::field);
    // No flag lies behind this mark, so the next `Check_Mark` shows it again if the stamina is
    // still full.
    Field_M->hide();
}

void BottomManu::LoadShopScean() {
    open_tab(engine(), scenes::shop, tab_tag::shop);
}

void BottomManu::LoadTeamScean() {
    open_tab(engine(), scenes::team, tab_tag::team);
    Card_M->hide();
    // Without clearing the flag, the next `Check_Mark` could bring the mark back.
    save().set(keys::Get_NewCard, false);
}

void BottomManu::LoadItemScean() {
    LoadITemScean();
    // The flag is already cleared by the call above; this only takes the mark away at once.
    Weapon_M->hide();
}

void BottomManu::LoadITemScean() {
    open_tab(engine(), scenes::weapons, tab_tag::weapons);
    save().set(keys::Get_NewWeapon, false);
}

void BottomManu::LoadPetScean() {
    open_tab(engine(), scenes::pets, tab_tag::pets);
}

void BottomManu::LoadAchievementScean() {
    open_tab(engine(), scenes::achievements, tab_tag::achievements);
}

void BottomManu::LoadGamBleScean() {
    open_tab(engine(), scenes::gamble, tab_tag::gamble);
}

void BottomManu::LoadCombatScean() {
    open_tab(engine(), scenes::combat, tab_tag::combat);
}

void TopManu::describe(Description<TopManu> type) {
    DECLARE(type, Gold_Label, Prism_Label, Iron_Label, Potion_Label);
    DECLARE(type, LoadShopScean);
}

void TopManu::on_frame() {
    if (watch_.sees_change(save())) {
        Gold_Label->set_text(std::to_string(save().get(keys::Gold)));
        Prism_Label->set_text(std::to_string(save().get(keys::Prism)));
        Iron_Label->set_text(std::to_string(save().get(keys::Iron)));
        Potion_Label->set_text(std::to_string(save().get(keys::Potion)));
    }
}

void TopManu::LoadShopScean() {
    core::leave_for(engine(), scenes::shop);
}

}  // namespace lobby
