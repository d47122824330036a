/*
 * Places children in cells around a pivot and remembers which ones it placed. In automatic mode a
 * late frame compares that list with the present children, but only after the world's revision has
 * moved.
 */
#include "platform/widgets/grid.h"

#include <algorithm>

#include "platform/scene/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/world.h"

namespace platform {

void Grid::describe(Description<Grid> type) {
    DECLARE(type, cell, columns, pivot, skip_hidden, automatic);
    DECLARE(type, reposition);
}

std::vector<Ref<Object>> Grid::members() const {
    std::vector<Ref<Object>> members;
    for (Object* child : object().children()) {
        if (child->is_shown_itself() || !skip_hidden) {
            members.emplace_back(child);
        }
    }
    return members;
}

void Grid::reposition() {
    laid_out_ = members();
    const int count = static_cast<int>(laid_out_.size());
    const int across = columns > 0 ? std::min(columns, count) : count;
    // Leaving here keeps the division by `across` below from dividing by 0.
    if (count == 0) {
        return;
    }
    const Vec2 last_cell{across - 1, (count - 1) / across};
    const Vec2 rightward_and_down{1, -1};
    // Five children in 3 columns have their last cell at {2, 1}. A side of {0, 0} then puts {1,
    // 0.5} at the origin, so with cells of 100 the first child lands at {-100, 50}.
    const Vec2 cell_at_origin = last_cell * (side_of(pivot) * rightward_and_down + 1.0f) / 2.0f;
    for (int index = 0; index < count; ++index) {
        const Vec2 place = Vec2{index % across, index / across} - cell_at_origin;
        Object& child = *laid_out_[index];
        child.set_position({place * cell * rightward_and_down, child.position().z});
    }
}

/// What a routine shows is drawn once before it starts, and must not be seen in a heap.
void Grid::on_enable() {
    if (automatic) {
        reposition();
    }
}

void Grid::on_late_frame() {
    if (!automatic) {
        Component::on_late_frame();  // which ends these calls
        return;
    }
    const std::uint64_t revision = engine().world().revision();
    if (std::exchange(seen_revision_, revision) != revision && members() != laid_out_) {
        reposition();
    }
}

}  // namespace platform
