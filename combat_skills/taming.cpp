/*
 * Runs the catching game from the throw to the return to battle. Open_Timing puts the battle
 * displays away, works out which pet is at stake and starts the routine that throws the jewel and
 * brings up the bar. The frame handler sweeps the marker until CheckTiming stops it and offers the
 * button for success or failure. That button starts the matching outcome routine, and closing its
 * display leads through resume_battle back to the fight. Pet_Index and PetID, set at the opening,
 * serve every later step.
 */
#include "combat_skills/taming.h"

#include "combat/enemy.h"
#include "combat/game_manager.h"
#include "combat/main_ui.h"
#include "combat_skills/weapon_anim.h"
#include "combat_skills/weapon_manager.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/online.h"
#include "core/parser.h"
#include "core/tween.h"
#include "core/vfx.h"
#include "core/wallet.h"
#include "platform/animation/animator.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"

namespace combat_skills {

namespace {

// Along the bar.
constexpr float left_end = 92;
constexpr float right_end = 610;
// The marker is judged against this fixed point and not against where TaimingCheck_Sprite stands,
// so moving the sprite in the scene does not move the window.
constexpr float window_centre = 360;

constexpr std::string_view throwable_model = "arms@molotov(Clone)";

/// "Character_3001" is tamed as the pet in row 0.
int pet_row_of(const std::string& monster_id) {
    // Expects a monster numbered from first_pet_monster upwards, since the result is used as a row
    // of Pet_Base.
    return core::character_number(monster_id) - core::first_pet_monster;
}

bool is_in_window(float x, int window_width) {
    // Half is kept as a fraction, so an odd width loses nothing: 101 gives 50.5 to each side. A
    // width of 100 accepts positions between 310 and 410, both ends excluded, and a width of 0
    // accepts none.
    const float half = static_cast<float>(window_width) * 0.5f;
    return window_centre - half < x && x < window_centre + half;
}

}  // namespace

void Taming::describe(Description<Taming> type) {
    DECLARE(type, Parser, Tween, VFX, MainUI, GameManager, Enemy, WeaponManager, Pet_Index, PetID);
    DECLARE(type, Enemy_UI, Resource, MonsterOrder, Attack_Button, Cover, BackGroundImage,
            Throw_VFX, TamingJewel, Jewel_Aim, Catch_Text);
    DECLARE(type, Catch_UI, Point, Point_FX, Catch_UI_Sprite, TaimingCheck_Sprite, Speed,
            TamingBarSize, Point_Stop, Turn, TimingCheck_Button, Sucsess_Button, Fail_Button);
    DECLARE(type, Sucsess_FX, GET_FX1, GET_FX2, SucsessDisplay, Fail_Ob, PetName, PetSkill,
            PetSkillDescription, Pet_GetImage);
    DECLARE(type, Open_Timing, TurnLeft, TurnRight, CheckTiming, Sucess_dis, Fail_dis, Input_S,
            Input_F, Close_Sucsuss, Close_Fail, Close_Taiming);
    DECLARE(type, Befor_Taiming_Co, Sucsess_Timing, Fail_Timing);
}

void Taming::on_create() {
    Parser = find<core::Parser>("Parser");
    // Taken before any throw has moved the jewel, so that reset_props can put it back for the next
    // monster.
    jewel_home_ = TamingJewel->position();
}

// The throw.

void Taming::Open_Timing() {
    show_battle_displays(false);
    Enemy->end_wind_up();

    Pet_Index = pet_row_of(Enemy->CharacterID[0]);
    PetID = core::pet_id(Pet_Index);
    const std::string& skill = Parser->Pet_Base[Pet_Index].text("ActiveSkill");
    PetName->set_term(core::name_term(PetID));
    PetSkill->set_term(core::name_term(skill));
    VFX->show_skill_description(*PetSkillDescription, PetID, skill);

    GameManager->switch_off();
    Attack_Button->hide();
    reset_props();
    // Remembers the weapon in hand before the switch to the last entry of the scene's list.
    // Close_Taiming goes back to this index, so it has to be stored first.
    WeaponManager->ReWeaponIndex = WeaponManager->ActiveWeaponIndex;
    WeaponManager->ChangeWeaponIcon(static_cast<int>(WeaponManager->Weapon_List_InScene.size()) -
                                    1);
    start("Befor_Taiming_Co");
}

void Taming::show_battle_displays(bool shown) {
    for (const Ref<Object>& display : {Enemy_UI, Resource, MonsterOrder}) {
        display->set_shown(shown);
    }
    Cover->set_shown(!shown);
}

// A battle may hold more than one tamable monster.
void Taming::reset_props() {
    TamingJewel->set_position(jewel_home_);
    // Starts transparent because Befor_Taiming_Co fades the sprite in. It must also be shown
    // again, as an earlier success has hidden it.
    Catch_UI_Sprite->color.a = 0;
    Catch_UI_Sprite->show();
    for (const Ref<Object>& effect : {Point_FX, GET_FX1, GET_FX2}) {
        effect->hide();
    }
}

// The waits add up to this timeline: the arm throws at 1 second, the effect shows at 1.5, the
// jewel replaces the monster at 2, flies from 2.5 to 3, and the bar appears at 3. The button comes
// last, at 3.5, so the player sees the marker sweep before being able to stop it.
Routine Taming::Befor_Taiming_Co() {
    animate_monster("GoIdle");
    TamingBarSize = Parser->Pet_Base[Pet_Index].number("TaimingBarSize");
    // The drawn window takes its width from the same number that CheckTiming judges by, so what
    // the player sees and what counts stay equal.
    TaimingCheck_Sprite->size.x = static_cast<float>(TamingBarSize);
    co_await seconds(1);
    // Without such a model in the scene the arm's animation is skipped and the rest of the throw
    // goes on.
    if (const Ref<Weapon_Anim> throwable = find<Weapon_Anim>(throwable_model)) {
        throwable->Act_Attack_1();
    }
    co_await seconds(0.5f);
    Throw_VFX->show();
    co_await seconds(0.5f);
    TamingJewel->show();
    Catch_Text->show();
    Enemy->Model_Parent->hide();
    co_await seconds(0.5f);
    Tween->OneMoveTween(TamingJewel, Jewel_Aim, 0.5f);
    co_await seconds(0.5f);
    VFX->start("Fade_In_UISprite", Catch_UI_Sprite);
    Catch_UI->show();
    Point->show();
    co_await seconds(0.5f);
    TimingCheck_Button->show();
}

void Taming::animate_monster(std::string_view trigger) {
    // A monster without a model or an animator is passed over, so the game goes on without the
    // animation.
    if (auto* animator = Enemy->Enemy ? Enemy->Enemy->find<platform::Animator>() : nullptr) {
        animator->set_trigger(trigger);
    }
}

// The bar.

void Taming::on_frame() {
    const float x = Point->position().x;
    if (x <= left_end || x >= right_end) {
        // Sets the direction from the end that was reached instead of flipping it. A long frame
        // may carry the marker to 615; it then heads left in each following frame, where a flip
        // would turn it round again while it was still beyond 610.
        Turn = x <= left_end;
    }
    if (!Point_Stop) {
        Turn ? TurnRight() : TurnLeft();
    }
}

void Taming::TurnLeft() {
    // Scaling by the frame's time makes the sweep independent of the frame rate: a speed of 400
    // moves 20 units in a frame of 0.05 seconds.
    move_marker(-Speed * frame_time());
}

void Taming::TurnRight() {
    move_marker(Speed * frame_time());
}

void Taming::move_marker(float distance) {
    Point->set_position(Point->position() + Vec3{distance, 0, 0});
}

void Taming::CheckTiming() {
    // Stays set through the outcome, so the marker rests where it was judged. resume_battle clears
    // it for the next game.
    Point_Stop = true;
    if (is_in_window(Point->position().x, TamingBarSize)) {
        Sucess_dis();
    } else {
        Fail_dis();
    }
}

// Only offers the button; the pet is granted once Input_S has started Sucsess_Timing.
void Taming::Sucess_dis() {
    Sucsess_Button->show();
    Point_FX->show();
    Catch_Text->hide();
    Catch_UI_Sprite->hide();
}

void Taming::Fail_dis() {
    Fail_Button->show();
    Point_FX->show();
    Catch_Text->hide();
}

// The outcomes.

void Taming::Input_S() {
    Sucsess_Button->hide();
    start("Sucsess_Timing");
}

void Taming::Input_F() {
    Fail_Button->hide();
    start("Fail_Timing");
}

Routine Taming::Sucsess_Timing() {
    reveal_monster("GoAttack");
    GET_FX1->show();
    GET_FX2->show();
    Pet_GetImage->try_set_picture(core::icon_picture(PetID));
    // Granted before the first wait, so the catch is recorded before the success display opens.
    grant_pet();
    Sucsess_FX->show();
    co_await seconds(0.2f);
    SucsessDisplay->show();
}

Routine Taming::Fail_Timing() {
    reveal_monster("GoDie");
    co_await seconds(0.2f);
    Fail_Ob->show();
}

void Taming::reveal_monster(std::string_view trigger) {
    BackGroundImage->get<platform::Drawable>().color = Color{};
    for (const Ref<Object>& prop :
         {Catch_Text, Catch_UI, Throw_VFX, TamingJewel, Point, TimingCheck_Button}) {
        prop->hide();
    }
    // Undoes the hiding done during the throw, for a caught monster as well as for one that got
    // away.
    Enemy->Model_Parent->show();
    animate_monster(trigger);
}

void Taming::grant_pet() {
    namespace keys = core::keys;
    // Must be asked before the credit below, which raises the count. From 0, the pet is equipped
    // and marked as new and the count becomes 1; catching the same pet again only takes the counts
    // further.
    if (save().get(keys::owned(PetID)) <= 0) {
        save().set(keys::Pet_Equip, PetID);
        save().set(keys::Get_NewPet, true);
        save().set(keys::NewPetIndex, Pet_Index);
        core::report_achievement(engine(), core::achievement::first_pet);
    }
    core::credit(save(), keys::owned(PetID), 1);
    core::credit(save(), keys::TimingCountPet_BestRecord, 1);
    // Read back after the credit, so the reported score includes this catch.
    core::report_score(engine(), core::leaderboard::pets_caught,
                       save().get(keys::TimingCountPet_BestRecord));
}

void Taming::Close_Sucsuss() {
    Sucsess_FX->hide();
    resume_battle();
}

void Taming::Close_Fail() {
    Fail_Ob->hide();
    TimingCheck_Button->hide();
    resume_battle();
}

void Taming::resume_battle() {
    Attack_Button->show();
    Point_Stop = false;
    Close_Taiming();
    // The defeat is carried out for both outcomes, and last, when the combat state, the weapon and
    // the displays have been restored.
    Enemy->EnemyDead();
}

void Taming::Close_Taiming() {
    GameManager->oncombat = combat::OnCombat::On;
    GameManager->onbutton = combat::OnButton::On;
    WeaponManager->NextWeaponIndex = WeaponManager->ReWeaponIndex;
    WeaponManager->ChangeWeaponIcon(WeaponManager->NextWeaponIndex);
    // Going back to another weapon allows attacks again. One already in hand has to be readied.
    if (WeaponManager->NextWeaponIndex == WeaponManager->CurrentWeaponIndex) {
        WeaponManager->Input_Ready();
    }
    show_battle_displays(true);
    SucsessDisplay->hide();
}

}  // namespace combat_skills
