#pragma once

#include "lobby/vocabulary.h"

namespace lobby {

class UI_MapScean;

/// The button of one of the lobby's deck slots: leads to the deck once the story has opened it.
class Dec_CombatIntro : public Behaviour {
public:
    static void describe(Description<Dec_CombatIntro> type);

    int DecOrder = 0;
    int CharacterIndex = 0;
    Ref<Object> CharacterInven;
    Ref<lobby::UI_MapScean> UI_MapScean;

    void Press_InCombatIntroScene();
};

}  // namespace lobby
