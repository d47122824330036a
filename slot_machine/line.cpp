/*
 * Rolls a reel by one cell and keeps each tile's idx equal to its place in items, which the
 * machine relies on when it reads the window.
 */
#include "slot_machine/line.h"

#include <algorithm>

#include "platform/scene/describe.h"
#include "slot_machine/slot_machine.h"
#include "slot_machine/tile.h"

namespace slot_machine {

void Line::describe(Description<Line> type) {
    DECLARE(type, idx, items);
    DECLARE(type, RollCells);
}

void Line::RollCells(bool isLinear) {
    Tile& recycled = *items.at(0);
    std::ranges::rotate(items, items.begin() + 1);
    // With seven cells, the old bottom one is put at position 7, just above the top, and then
    // moves to 6 as the others each drop by one.
    recycled.MoveTo(static_cast<int>(items.size()));
    recycled.SetTileType(draw_symbol(recycled.slotMachine->totalSymbols));
    for (int position = 0; position < std::ssize(items); ++position) {
        items[position]->idx = position;
        items[position]->TweenMoveTo(position, isLinear);
    }
}

int Line::draw_symbol(int total_symbols) {
    // The outer reels go without the last symbol, which is the scatter.
    const bool is_outer = idx == 0 || idx == reel_count - 1;
    // The upper bound is left out: of ten symbols the outer reels draw 0 to 8 and the inner ones 0
    // to 9.
    return random().range(0, is_outer ? total_symbols - 1 : total_symbols);
}

}  // namespace slot_machine
