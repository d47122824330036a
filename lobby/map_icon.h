#pragma once

#include "lobby/vocabulary.h"

namespace lobby {

class UI_MapScean;

/// One place on the chapter strip. It is largest in the middle, and a press brings it there.
class MapIconMapScean : public Behaviour {
public:
    static void describe(Description<MapIconMapScean> type);

    Ref<Image> MapImage;
    /// The marks of a stage that is beaten, and of one that is out of reach.
    Ref<Object> Cleared, Locked;
    /// 0 to 4 for the stages; -1 and 5 lead to the chapters before and after.
    int MapIndex = 0;
    Ref<UI_MapScean> UIMapScean;
    Ref<Object> Scroll;
    /// Up to these distances from the middle it shrinks, in all by the share `ratio`.
    float Size_X = 40;
    float Size_Y = 30;
    float ratio = 0;
    /// Where it is from the middle, and that distance held to `Size_X` and to `Size_Y`.
    float pos = 0;
    float dist_1 = 0;
    float dist_2 = 0;

    void PressIcon();

private:
    void on_frame() override;
};

}  // namespace lobby
