#pragma once

#include <string>
#include <vector>

#include "combat/forward.h"

namespace combat {

/// The course of a battle: its position in the line-up, its backdrop and opening, the story's talks
/// and the newcomer's tutorial.
class Stage : public Behaviour {
public:
    static void describe(Description<Stage> type);

    /// The value of `EnemyOrder` once the stage is cleared.
    static constexpr int cleared = 9;

    /// 0 before the first monster, then the slot in play.
    int EnemyOrder = 0;
    /// The boss's slot.
    int EnemyCountInStage = 8;
    /// The battle's row in the map table of its mode.
    int CurrentMapIndex = 0;

    // The stage's talks: an entry for each talk, which lists its lines.
    std::vector<std::vector<std::string>> Conversation_Count, CharacterID_Count, Action_Count;
    std::vector<std::vector<int>> Position_Count, Rotation_Count;
    /// The battle position at which each talk opens.
    std::vector<int> TimeInStage_Count;
    std::vector<bool> Done_Check;
    /// The last talk; -1 when there is none.
    int mm = -1;
    /// The line on screen.
    int OrderInTime = 0;
    /// The talk that the next close marks as done.
    int Current_TimeInStage = 0;
    bool Conversation_On = false;

    Ref<core::Parser> Parser;
    Ref<Enemy_New> Enemy;
    Ref<core::VFX> VFX;
    Ref<combat::MainUI> MainUI;
    Ref<combat::GameManager> GameManager;
    Ref<combat_skills::WeaponManager> WeaponManager;
    Ref<combat::InfinityAttack> InfinityAttack;
    Ref<Sprite> MapImage, Map_Bottom;
    Ref<Object> BattleStart_Ob, StartStartFade, World, StageClear, Top;

    Ref<Object> Conversation, Conversation_Button;
    Ref<Label> MapName, Conversation_Label, CharacterName_Label_1, CharacterName_Label_2;
    Ref<Object> CharacterName_BackGround_1, CharacterName_BackGround_2;
    Ref<Sprite> CharacterImage_1, CharacterImage_2;

    Ref<Object> Tutorial, TutorialButton_0, TutorialButton_1, TutorialButton_2, TutorialButton_3;
    Ref<Sprite> TutorialCharacter;

    void Set_MapImage();
    void Check_Tutorial();
    void Tutorial_Button_0();
    void Tutorial_Button_1();
    void Tutorial_Button_2();
    void Tutorial_Button_3();
    void Parsing_Conversation();
    /// Shows the next line, or closes the talk.
    void Press_Conversation();

private:
    void on_create() override;
    void on_start() override;
    void on_late_frame() override;

    Routine BattleStart();
    Routine Check_Conversation();

    void bring_on_first_monster();
    void offer_combo_bonus();
    bool is_due(int talk) const;
    void open_talk();
    void show_line(int talk);
    void close_talk();

    /// The line that `OrderInTime` names is on screen.
    bool line_drawn_ = false;
};

}  // namespace combat
