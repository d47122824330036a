#pragma once

#include <string_view>

#include "lobby/vocabulary.h"
#include "platform/storage/save_watch.h"

namespace lobby {

/// The tags under which the save names the bottom bar's open tab.
namespace tab_tag {
inline constexpr char stage[] = "STAGE";
inline constexpr char field[] = "FIELD";
inline constexpr char shop[] = "SHOP";
inline constexpr char team[] = "TEAM";
inline constexpr char weapons[] = "ITEM";
inline constexpr char pets[] = "Pet";
inline constexpr char achievements[] = "ACHIEVEMENT";
inline constexpr char gamble[] = "GAMBLE";
inline constexpr char combat[] = "COMBAT";
}  // namespace tab_tag

/// Leaves for a scene whose bottom bar is to light the tab of that tag.
void open_tab(platform::Engine& engine, std::string_view scene, const char* tag);

/// The bottom bar: leads to every screen, lights the open one's tab and marks one that has news.
class BottomManu : public Behaviour {
public:
    static void describe(Description<BottomManu> type);

    // The tabs' lights. `Pet` is on whenever none of the others is.
    Ref<Object> Combat_Intro, Field, Shop, Card, Weapon, Pet;
    // The tabs' marks.
    Ref<Object> Combat_Intro_M, Field_M, Shop_M, Card_M, Weapon_M, Pet_M;
    // The tabs that share the light `Pet`, which moves to the open one.
    Ref<Object> Pet_Tab, Gamble_Tab, Achievement_Tab;

    void LoadCombatIntroScean();
    void LoadFieldScean();
    void LoadShopScean();
    void LoadTeamScean();
    void LoadItemScean();
    /// As `LoadItemScean`, but leaves the mark to the next check.
    void LoadITemScean();
    void LoadPetScean();
    void LoadAchievementScean();
    void LoadGamBleScean();
    /// Straight into the battle, with no loading scene and no stamina spent.
    void LoadCombatScean();

    /// Shows at most one mark: a full field, else a new card, else a new weapon.
    void Check_Mark();

private:
    void on_frame() override;
    void light_tab();

    platform::SaveWatch watch_;
};

/// The top bar: the four currencies, and a shortcut to the shop.
class TopManu : public Behaviour {
public:
    static void describe(Description<TopManu> type);

    Ref<Label> Gold_Label, Prism_Label, Iron_Label, Potion_Label;

    /// The bottom bar goes on lighting the tab that it did.
    void LoadShopScean();

private:
    void on_start() override { on_frame(); }
    void on_frame() override;

    platform::SaveWatch watch_;
};

}  // namespace lobby
