#pragma once

#include "slot_machine/vocabulary.h"

namespace slot_machine {

/// A win effect that shows for a moment: the glowing win box, or the shower of coins. Its sprite,
/// its animator and its title may each be absent.
class CoinDrop : public Behaviour {
public:
    static void describe(Description<CoinDrop> type);

    /// Seconds for which it shows.
    float delayTime = 1;
    Ref<Sprite> sr;
    Ref<Animator> animator;
    Ref<Object> fxTitleObject;

    void ShowMotion();
    void StopMotion();
    void DisplayFxTitle(bool isON);

private:
    void on_start() override;

    void enter(std::string_view state, bool visible);
    Routine stop_later();
};

}  // namespace slot_machine
