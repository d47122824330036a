#pragma once

#include <vector>

#include "platform/render/fields.h"
#include "slot_machine/vocabulary.h"

namespace slot_machine {

class Line;
class SlotMachine;

/// One cell of a reel: it shows a symbol, slides along the reel and lights up when it wins.
class Tile : public Behaviour {
public:
    static void describe(Description<Tile> type);

    Ref<SlotMachine> slotMachine;
    /// Its position on the reel; 0 is the lowest.
    int idx = 0;
    float height = 1;
    /// The symbol.
    int _type = 0;
    Ref<Object> tf;
    /// A picture for each symbol.
    std::vector<platform::Picture> sprites;
    Ref<Sprite> shapeRenderer;
    Ref<Sprite> choideRenderer;
    Ref<Line> lineScript;
    bool isMove = false;

    void SetTileType(int type);
    int GetTileType() { return _type; }

    /// Where a position lies in the reel's space.
    Vec3 place_of(float position) const { return {0, 0, position * height}; }

    void MoveTo(int seq);
    /// Unless `isLinear`, it overshoots and comes back.
    void TweenMoveTo(int seq, bool isLinear);
    static void TweenMove(Object& tr, Vec3 pos1, Vec3 pos2);
    static void TweenMove2Back(Object& tr, Vec3 pos1, Vec3 pos2, Vec3 pos3);

    void SetChoice();
    void UnSetChoice();
    /// Shows the marker for `t` seconds and makes the symbol throb.
    void ShowChoice(float t);

private:
    void on_create() override;

    Sprite& sprite_of(std::string_view child) const;
    Routine unset_choice_after(float delay);
};

}  // namespace slot_machine
