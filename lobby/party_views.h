#pragma once

// The parts of the lobby that keep themselves up to date.

#include <vector>

#include "lobby/vocabulary.h"

namespace lobby {

class UI_MapScean;

/// Fills the status window, each time it opens, with the figures that a battle would begin with.
class StatusView : public Behaviour {
public:
    static void describe(Description<StatusView> type);

    Ref<UI_MapScean> Lobby;
    Ref<Label> HP, WeaponAttack, CardDamage, Accuracy, Heal, Luck;

private:
    void on_enable() override;
};

/// Fills the windows of a pressed deck card and of its skill, each time the first opens.
class DeckCardView : public Behaviour {
public:
    static void describe(Description<DeckCardView> type);

    Ref<UI_MapScean> Lobby;
    Ref<Image> Body, SkillIcon;
    std::vector<Ref<Object>> Stars;
    Ref<Label> Name, Story, Level, HP, Damage, SkillName, SkillDescription;

private:
    void on_enable() override;
};

/// On the object "Weapon_Inven", which the weapon's overlay tells as it closes: brings the lobby's
/// weapon panel up to the level that gold has just bought.
class WeaponPanel : public Behaviour {
public:
    static void describe(Description<WeaponPanel> type);

    Ref<UI_MapScean> Lobby;

    void Rebuild_List();
};

}  // namespace lobby
