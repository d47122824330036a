#pragma once

#include <string>

#include "combat_skills/forward.h"

namespace combat_skills {

/// The timing game that follows the defeat of a tamable monster: the player throws the flask, then
/// stops a sweeping marker. Inside the window, the monster becomes a pet.
class Taming : public Behaviour {
public:
    static void describe(Description<Taming> type);

    Ref<core::Parser> Parser;
    Ref<core::Tween> Tween;
    Ref<core::VFX> VFX;
    Ref<combat::MainUI> MainUI;
    Ref<combat::GameManager> GameManager;
    Ref<combat::Enemy_New> Enemy;
    Ref<combat_skills::WeaponManager> WeaponManager;

    int Pet_Index = 0;
    std::string PetID;

    // What of the battle is put away meanwhile, and what keeps fingers off the rest.
    Ref<Object> Enemy_UI, Resource, MonsterOrder, Attack_Button;
    Ref<Object> Cover;
    Ref<Object> BackGroundImage;

    // The throw.
    Ref<Object> Throw_VFX, TamingJewel, Jewel_Aim, Catch_Text;

    // The bar. Lengths are in its own units.
    Ref<Object> Catch_UI, Point, Point_FX;
    Ref<Image> Catch_UI_Sprite, TaimingCheck_Sprite;
    /// Units a second.
    float Speed = 0;
    /// The width of the window.
    int TamingBarSize = 0;
    bool Point_Stop = false;
    /// The marker moves to the right.
    bool Turn = false;
    Ref<Object> TimingCheck_Button, Sucsess_Button, Fail_Button;

    // The outcomes.
    Ref<Object> Sucsess_FX, GET_FX1, GET_FX2, SucsessDisplay, Fail_Ob;
    Ref<Label> PetName, PetSkill, PetSkillDescription;
    Ref<Image> Pet_GetImage;

    void Open_Timing();
    void TurnLeft();
    void TurnRight();
    /// Stops the marker and judges it.
    void CheckTiming();
    void Sucess_dis();
    void Fail_dis();
    void Input_S();
    void Input_F();
    void Close_Sucsuss();
    void Close_Fail();
    void Close_Taiming();

private:
    void on_create() override;
    void on_frame() override;

    Routine Befor_Taiming_Co();
    Routine Sucsess_Timing();
    Routine Fail_Timing();

    void show_battle_displays(bool shown);
    void reset_props();
    void move_marker(float distance);
    void animate_monster(std::string_view trigger);
    void reveal_monster(std::string_view trigger);
    void grant_pet();
    void resume_battle();

    Vec3 jewel_home_{0};
};

}  // namespace combat_skills
