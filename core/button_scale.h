#pragma once

#include "core/vocabulary.h"

namespace core {

/// Shrinks a button while it is pressed, and bounces it when `Release` is called.
class Button_Scale : public Behaviour {
public:
    static void describe(Description<Button_Scale> type);

    /// The resting scale.
    Vec3 ButtonScale{1};
    /// By how much of its size it shrinks and swells.
    float Bigger_Factor = 0.1f;

    /// A button sends this both as the finger lands and as it lifts.
    void OnPress();
    void Release();
    Routine On_Release();

private:
    void on_start() override;
};

}  // namespace core
