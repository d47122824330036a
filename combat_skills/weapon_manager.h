#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "combat_skills/forward.h"

namespace combat_skills {

/// What the weapon's model is told to do.
enum class WeaponAction { None, Ready, Attack, Hide, Reload };
enum class IsPressdButton { On, Off };
enum class Animation_Playing { On, Off };

constexpr std::string_view enumerators(WeaponAction) {
    return "None Ready Attack Hide Reload";
}
constexpr std::string_view enumerators(IsPressdButton) {
    return "On Off";
}
constexpr std::string_view enumerators(Animation_Playing) {
    return "On Off";
}

/// The bar of owned weapons. The one in its middle is the current weapon: its figures are in force
/// and its model is in the player's hand.
///
/// A weapon's *row* is its place in the weapon table, and its *position* its place on the bar.
class WeaponManager : public Behaviour {
public:
    static void describe(Description<WeaponManager> type);

    Ref<core::Parser> Parser;
    Ref<core::StatusManager> StatusManager;
    Ref<core::Tween> Tween;
    Ref<combat::GameManager> GameManager;
    Ref<combat::MainUI> MainUI;
    Ref<combat::InfinityAttack> InfinityAttack;
    Ref<combat::Enemy_New> Enemy;
    Ref<combat_skills::SkillManager> SkillManager;

    // The bar.

    /// The rows of the owned weapons, by position.
    std::vector<int> Weapon_List_InScene;
    std::vector<Ref<WeaponIconCombatScene>> WeaponIcon;
    Ref<Object> WeaponIcon_Template, WeaponParent;
    Ref<platform::ScrollView> WeaponIconScroll;
    Ref<Object> WeaponIconScroll_Aim;
    /// From one icon to the next.
    float WeaponIconScroll_Factor = 0;
    /// Where the bar was a frame ago.
    float Scroll_Foward = 0;
    /// The bar last moved towards the higher positions.
    bool Foward_Right = false;

    // Positions: of the current weapon, of the model on screen and of the equipped weapon.
    int CurrentWeaponIndex = 0;
    int ActiveWeaponIndex = 0;
    int StartWeapon = 0;
    /// The taming game's note of the weapon to go back to.
    int NextWeaponIndex = 0, ReWeaponIndex = 0;

    /// `holds_counter`, as of this frame.
    bool WeaponCounter = false;
    /// The current weapon has landed a hit.
    bool CounterUI_Ready = false;

    const core::Row& current_weapon() const;
    bool has_uses(int position) const;
    /// Whether the current weapon counters the monster, which only happens in the tower.
    bool holds_counter() const;

    void MakeWeaponIcon();
    void WeaponIcon_Position();
    void Check_WeaponConter();
    /// Scrolls to a position; the weapon changes when the bar gets there.
    void ChangeWeaponIcon(int position);
    void Change_Weapon(int position);
    void Button_Right();
    void Button_Left();

    // The weapon in hand.

    /// By row: its template in "Weapon/".
    std::vector<std::string> Weapon_Model_Name;
    Ref<Object> Weapon_Ob, Weapon_Ob_Parent;
    WeaponAction weaponaction = WeaponAction::None;
    IsPressdButton ispressedbutton = IsPressdButton::Off;
    Animation_Playing animation_playing = Animation_Playing::Off;
    bool AttackButtonDown = false;

    void Do_AttackButtonDown();
    void Do_AttackButtonUP();
    void Input_Button_AniLogic();
    void Input_Attack();
    void Hide_Weapon();
    void Input_Ready();

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;

    Routine Set_StartWeapon();
    /// Swaps the model, once the old one has sunk out of sight.
    Routine NextAnimWait(int row);

    void make_model(int row);
    void show_name(int row);
    bool is_in_middle(int position, float bar_x) const;
    bool is_passing(int position) const;
    void leave_spent_weapon();
    std::optional<int> nearest_with_uses() const;

    /// The bar holds the weapon that the save says is equipped, at `StartWeapon`.
    bool holds_equipped_ = false;
    bool told_all_spent_ = false;
    /// Whether the save names the tower, as of its revision `mode_seen_`.
    mutable std::uint64_t mode_seen_ = 0;
    mutable bool in_tower_ = false;
};

}  // namespace combat_skills
