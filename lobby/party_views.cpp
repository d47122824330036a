/*
 * Fills the lobby's status and card windows from the tables, the save and the lobby's one
 * StatusManager. The two views work as they are enabled: they have the manager work out its
 * figures, then copy its fields into labels. Those fields are shared, so each view must do both
 * steps together. The weapon panel differs in that it waits to be told and passes the request to
 * the lobby.
 */
#include "lobby/party_views.h"

#include "core/holders.h"
#include "core/keys.h"
#include "core/parser.h"
#include "core/status_manager.h"
#include "core/vfx.h"
#include "lobby/ui_map_scean.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"

namespace lobby {

void StatusView::describe(Description<StatusView> type) {
    DECLARE(type, Lobby, HP, WeaponAttack, CardDamage, Accuracy, Heal, Luck);
}

void StatusView::on_enable() {
    core::StatusManager& figures = *Lobby->StatusManager;
    // The figures are made before any label is written, as the labels copy whatever the manager's
    // fields hold at that moment.
    figures.Make_WeaponEquip_Info();
    figures.Make_Card_Equip_Info();
    figures.Make_MaxHP_Base();
    figures.Make_Accrucy_Base();
    figures.Make_PotionHeal_Base();
    figures.Make_Luck_Base();
    HP->set_text(std::to_string(figures.MaxHP_Base));
    WeaponAttack->set_text(std::to_string(figures.WeaponAttack_Base));
    CardDamage->set_text(std::to_string(figures.Card_DPS_Sum));
    Accuracy->set_text(std::to_string(figures.Accuracy_Base));
    Heal->set_text(std::to_string(figures.PotionHeal_Base));
    Luck->set_text(std::to_string(figures.Luck_Base));
}

void DeckCardView::describe(Description<DeckCardView> type) {
    DECLARE(type, Lobby, Body, SkillIcon, Stars, Name, Story, Level, HP, Damage, SkillName,
            SkillDescription);
}

void DeckCardView::on_enable() {
    // SelcetCharacterID is a row number in the table, not a card's id, and must be set before the
    // window is enabled.
    const core::Row& card = Lobby->Parser->Character_Base_List[Lobby->SelcetCharacterID];
    const std::string& id = card.text("CharacterID");
    Body->set_picture(core::body_picture(id));
    core::show_stars(Stars, card.number("Grade"));
    Name->set_term(core::name_term(id));
    Story->set_term(core::description_term(id));

    // The manager's One fields describe a single card, so this card must be worked out before they
    // are read.
    Lobby->StatusManager->Make_Card_Info(id);
    Level->set_text(std::to_string(save().get(core::keys::level(id))));
    HP->set_text(std::to_string(Lobby->StatusManager->MaxHP_Card_One));
    Damage->set_text(std::to_string(Lobby->StatusManager->Card_DPS_One));

    const std::string& skill = card.text("BaseSkill");
    if (skill == core::none) {
        SkillIcon->set_picture("ui/icon/sword");
        SkillName->set_term("NormalAttack");
        // The same label serves every card, so a colour left by an earlier one is put back to the
        // default.
        SkillName->color = Color{};
        SkillDescription->set_term("Lobby_NoSkill");
        // Without a skill there is no picture or description to look up, so the calls below are
        // skipped.
        return;
    }
    SkillIcon->set_picture(core::skill_picture(skill));
    Lobby->VFX->show_skill_name(*SkillName, skill);
    Lobby->VFX->show_skill_description(*SkillDescription, id, skill);
}

void WeaponPanel::describe(Description<WeaponPanel> type) {
    DECLARE(type, Lobby, Rebuild_List);
}

void WeaponPanel::Rebuild_List() {
    Lobby->UIText_Start();
}

}  // namespace lobby
