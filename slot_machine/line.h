#pragma once

#include <vector>

#include "slot_machine/vocabulary.h"

namespace slot_machine {

class Tile;

/// One reel: a column of cells that rolls downward, the lowest coming back on top.
class Line : public Behaviour {
public:
    static void describe(Description<Line> type);

    /// The reel's number, from the left.
    int idx = 0;
    /// By position.
    std::vector<Ref<Tile>> items;

    /// Rolls on by one cell; unless `isLinear`, with the bounce of a reel that stops.
    void RollCells(bool isLinear);

private:
    int draw_symbol(int total_symbols);
};

}  // namespace slot_machine
