#include "lobby/title.h"

#include "core/keys.h"
#include "core/scenes.h"
#include "core/user_data.h"
#include "platform/scene/describe.h"

namespace lobby {

void Title::describe(Description<Title> type) {
    DECLARE(type, UserData, GameStart_Ob);
    DECLARE(type, Set_FirstData, Go_Lobby);
}

void Title::on_create() {
    Set_FirstData();
}

void Title::Set_FirstData() {
    GameStart_Ob->hide();
    if (!save().has(core::keys::Check_Start)) {
        UserData->Initialization();
    }
    GameStart_Ob->show();
}

void Title::Go_Lobby() {
    core::leave_for(engine(), core::scenes::lobby);
}

}  // namespace lobby
