// The story's talks.

#include "combat/enemy.h"
#include "combat/game_manager.h"
#include "combat/stage.h"
#include "core/items.h"
#include "core/parser.h"
#include "platform/render/image.h"
#include "platform/render/label.h"

namespace combat {
namespace {

constexpr int left_position = 1;

/// One side of the talk.
struct Side {
    Label& name;
    Object& name_plate;
    Sprite& portrait;

    void speak(const std::string& speaker, int rotation) const {
        name.set_term(core::name_term(speaker));
        name.show();
        name_plate.show();
        portrait.try_set_picture(core::body_picture(speaker));
        portrait.object().set_rotation(platform::euler({0, rotation, 0}));
        // Clears the dark tint that `listen` leaves when this side was silent on an earlier line.
        portrait.color = {};
        portrait.depth = 113;
        portrait.show();
    }

    // Leaves the portrait's visibility alone: a side that has spoken stays in view, darkened, and
    // one that has not spoken yet in this talk stays hidden.
    void listen() const {
        name.hide();
        name_plate.hide();
        portrait.color = Color::bytes(54, 54, 54);
        portrait.depth = 112;
    }
};

}  // namespace

// Builds parallel lists in which one index means the same talk. Lines numbered 1, 2, 3, 1, 2 make
// two talks, of three lines and two, and leave `mm` at 1. Only the 1 is acted on; the other lines
// join the latest talk in table order. Call it once for each stage object, because `mm` starts
// over but the lists keep their entries.
void Stage::Parsing_Conversation() {
    mm = -1;
    for (const core::Row& line : Parser->Conversation_List) {
        if (line.number("Stage") != CurrentMapIndex) {
            continue;
        }
        if (line.number("OrderInTime") == 1) {
            TimeInStage_Count.push_back(line.number("TimeInStage"));
            Conversation_Count.emplace_back();
            CharacterID_Count.emplace_back();
            Position_Count.emplace_back();
            Rotation_Count.emplace_back();
            Action_Count.emplace_back();
            Done_Check.push_back(false);
            ++mm;
        } else if (mm < 0) {
            // With no talk begun, `mm` is still -1 and names no entry in the lists below.
            line.refuse("OrderInTime", "must be 1 on a stage's first line");
        }
        Conversation_Count[mm].push_back(line.text("ID"));
        CharacterID_Count[mm].push_back(line.text("CharacterID"));
        Position_Count[mm].push_back(line.number("Position"));
        Rotation_Count[mm].push_back(line.number("Rotation"));
        Action_Count[mm].push_back(line.text("Action"));
    }
}

/// While a talk is open a run starts every frame. Some run is then always about to end its wait,
/// which is what brings the button back after each press. Looking late in the frame keeps the
/// clear screen from flashing up before the talk that covers it.
void Stage::on_late_frame() {
    for (int talk = 0; talk <= mm; ++talk) {
        if (is_due(talk)) {
            start(Check_Conversation());
            return;
        }
    }
}

/// A talk does not break into the taming game or a lost battle.
bool Stage::is_due(int talk) const {
    // The position must match exactly, so a talk is not made up for once the battle has moved past
    // it. On a cleared stage the button state no longer matters.
    return Conversation_On && EnemyOrder == TimeInStage_Count.at(talk) && !Done_Check.at(talk) &&
           (GameManager->onbutton == OnButton::On || EnemyOrder == cleared);
}

Routine Stage::Check_Conversation() {
    for (int talk = 0; talk <= mm; ++talk) {
        if (!is_due(talk)) {
            continue;
        }
        GameManager->pause();
        if (!Conversation->is_shown()) {
            open_talk();
        }
        Top->hide();
        Enemy->Enemy_Image->hide();
        World->hide();
        StageClear->hide();
        // Many runs overlap during a talk; this flag lets one of them draw the line and the rest
        // leave it alone until the next press.
        if (!line_drawn_) {
            show_line(talk);
        }
        // The opening line holds the button back for longer than the later ones do.
        co_await seconds(OrderInTime == 0 ? 2.0f : 0.5f);
        Conversation_Button->show();
    }
}

void Stage::open_talk() {
    // After a first clear the save already names the next stage.
    MapName->set_term("_Mapname_" + std::to_string(CurrentMapIndex + 1));
    Conversation_Button->hide();
    Conversation->show();
}

void Stage::show_line(int talk) {
    const Side left{*CharacterName_Label_1, *CharacterName_BackGround_1, *CharacterImage_1};
    const Side right{*CharacterName_Label_2, *CharacterName_BackGround_2, *CharacterImage_2};
    // `OrderInTime` counts from 0 here, while the table's column of that name counts from 1. Any
    // position other than 1 puts the speaker on the right.
    const bool on_left = Position_Count[talk].at(OrderInTime) == left_position;

    Conversation_Label->set_term("_" + Conversation_Count[talk].at(OrderInTime));
    (on_left ? right : left).listen();
    (on_left ? left : right)
        .speak(CharacterID_Count[talk].at(OrderInTime), Rotation_Count[talk].at(OrderInTime));
    line_drawn_ = true;
}

void Stage::Press_Conversation() {
    // Ignores a press after the talk has closed, when `Current_TimeInStage` already points at the
    // next talk, or past the last one.
    if (!Conversation->is_shown()) {
        return;
    }
    line_drawn_ = false;
    Conversation_Button->hide();
    if (OrderInTime + 1 < std::ssize(Conversation_Count.at(Current_TimeInStage))) {
        ++OrderInTime;
    } else {
        close_talk();
    }
}

void Stage::close_talk() {
    OrderInTime = 0;
    Conversation->hide();
    CharacterImage_1->hide();
    CharacterImage_2->hide();
    // Marks talks off in list order, not by the index that `is_due` matched, so the table must
    // list a stage's talks in the order in which they come due.
    Done_Check.at(Current_TimeInStage++) = true;
    World->show();
    // After the last monster only the clear screen comes back; combat stays off.
    if (EnemyOrder == cleared) {
        StageClear->show();
        return;
    }
    Top->show();
    Enemy->Enemy_Image->show();
    GameManager->oncombat = OnCombat::On;
    // This was the talk ahead of the first monster, which `BattleStart` held back.
    if (EnemyOrder == 0) {
        bring_on_first_monster();
    }
}

}  // namespace combat
