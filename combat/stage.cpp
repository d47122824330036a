/*
 * Opens a battle. Creation starts a timed routine that brings on the first monster and announces
 * the fight, while the start hook picks the backdrop, prepares the tutorial and the talks in story
 * mode, and may schedule the combo bonus. The talks must be gathered before the routine's first
 * wait ends, because it then decides whether a talk goes ahead of the first monster. `EnemyOrder`,
 * `CurrentMapIndex` and `Conversation_On` carry the state on to the code that plays the talks.
 */
#include "combat/stage.h"

#include "combat/enemy.h"
#include "combat/game_manager.h"
#include "combat/infinity_attack.h"
#include "combat/main_ui.h"
#include "combat_skills/weapon_manager.h"
#include "core/game_mode.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/parser.h"
#include "core/vfx.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "platform/storage/save_store.h"

namespace combat {
namespace {

constexpr char battle_start_term[] = "BattleStart!";
constexpr int seconds_until_combo = 10;

}  // namespace

void Stage::describe(Description<Stage> type) {
    DECLARE(type, EnemyOrder, EnemyCountInStage, CurrentMapIndex, Conversation_Count,
            CharacterID_Count, Position_Count, Rotation_Count, Action_Count, TimeInStage_Count,
            Done_Check, mm, OrderInTime, Current_TimeInStage, Conversation_On);
    DECLARE(type, Parser, Enemy, VFX, MainUI, GameManager, WeaponManager, InfinityAttack, MapImage,
            Map_Bottom, BattleStart_Ob, StartStartFade, World, StageClear, Top);
    DECLARE(type, Conversation, Conversation_Button, MapName, Conversation_Label,
            CharacterName_Label_1, CharacterName_Label_2, CharacterName_BackGround_1,
            CharacterName_BackGround_2, CharacterImage_1, CharacterImage_2);
    DECLARE(type, Tutorial, TutorialButton_0, TutorialButton_1, TutorialButton_2, TutorialButton_3,
            TutorialCharacter);
    DECLARE(type, Set_MapImage, Check_Tutorial, Tutorial_Button_0, Tutorial_Button_1,
            Tutorial_Button_2, Tutorial_Button_3, Parsing_Conversation, Press_Conversation,
            BattleStart, Check_Conversation);
}

void Stage::on_create() {
    Parser = find<core::Parser>("Parser");
    // A first value from the story's index; `Set_MapImage` replaces it with the row of the mode in
    // play, and it stays when the save names no mode.
    CurrentMapIndex = save().get(core::keys::Current_Normal_Map_Index);
    BattleStart_Ob->show();
    start("BattleStart");
}

void Stage::on_start() {
    // Must come first: the talks and the combo bonus below both look up `CurrentMapIndex`, which
    // this call settles.
    Set_MapImage();
    if (core::named_mode(save()) == core::GameMode::Story) {
        Check_Tutorial();
        Parsing_Conversation();
    }
    offer_combo_bonus();
}

void Stage::Set_MapImage() {
    const auto mode = core::named_mode(save());
    if (!mode) {
        return;
    }
    CurrentMapIndex = core::map_row_index(save(), *mode);
    const std::string backdrop = core::backdrop_picture(core::current_map_row(*Parser));
    MapImage->try_set_picture(backdrop);
    Map_Bottom->try_set_picture(backdrop);
}

/// Floors and dungeons go by the story row of their own number, where there is one.
void Stage::offer_combo_bonus() {
    const core::Table& story = Parser->Map_List;
    if (story.has_row(CurrentMapIndex) && story[CurrentMapIndex].number("InfinityAttack") != 0) {
        InfinityAttack->start("InfinityAttack_On", seconds_until_combo);
    }
}

Routine Stage::BattleStart() {
    co_await seconds(0.1f);
    // When the first talk belongs to position 0, `EnemyOrder` has to stay 0, or that talk would
    // never come due. `close_talk` then brings on the monster instead.
    const bool opens_with_talk = !TimeInStage_Count.empty() && TimeInStage_Count.front() == 0;
    if (!opens_with_talk) {
        bring_on_first_monster();
    }
    co_await seconds(0.2f);
    // Holds every talk back until about 0.3 seconds into the battle, since `is_due` tests this
    // flag.
    Conversation_On = true;
    co_await seconds(0.2f);
    VFX->start("Fade_out_UISprite", StartStartFade);
    co_await seconds(0.4f);
    // A battle that is not running at this moment gets no announcement here; the tutorial sends
    // its own when it ends.
    if (GameManager->is_running()) {
        MainUI->Send_CenterMassage(battle_start_term);
    }
    co_await seconds(1.5f);
    BattleStart_Ob->hide();
}

void Stage::bring_on_first_monster() {
    // Counted up first, so that `EnemyOrder` already names slot 1 when the monster is chosen.
    ++EnemyOrder;
    Enemy->ChoiceEnemy();
}

// The tutorial.

void Stage::Check_Tutorial() {
    // The tutorial appears only while the cleared index is below 0; a cleared first row, index 0,
    // is enough to skip it.
    if (save().get(core::keys::Clear_Normal_Map_Index) >= 0) {
        return;
    }
    Top->hide();
    Tutorial->show();
    TutorialButton_0->show();
    TutorialCharacter->try_set_picture(core::body_picture("Instructor"));
    // The pause outlasts the first three buttons, which merely swap one page for the next; the
    // last one turns combat on again.
    GameManager->pause();
}

void Stage::Tutorial_Button_0() {
    TutorialButton_0->hide();
    TutorialButton_1->show();
}

void Stage::Tutorial_Button_1() {
    TutorialButton_1->hide();
    TutorialButton_2->show();
}

void Stage::Tutorial_Button_2() {
    TutorialButton_2->hide();
    TutorialButton_3->show();
}

void Stage::Tutorial_Button_3() {
    Tutorial->hide();
    // Also restores `Top`, which `Check_Tutorial` hid, so the steps here mirror the ones made
    // there.
    GameManager->oncombat = OnCombat::On;
    MainUI->Send_CenterMassage(battle_start_term);
    Top->show();
}

}  // namespace combat
