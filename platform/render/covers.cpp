#include "platform/render/covers.h"

namespace platform {

namespace {

/// In canvas pixels.
constexpr float least_overlap = 100 * 100;

void add_what_is_around(const Rect& hole, const Rect& area, std::vector<Rect>& pieces) {
    const Rect below{area.min, {area.max.x, hole.min.y}};
    const Rect above{{area.min.x, hole.max.y}, area.max};
    const Rect left{{area.min.x, hole.min.y}, {hole.min.x, hole.max.y}};
    const Rect right{{hole.max.x, hole.min.y}, {area.max.x, hole.max.y}};
    for (const Rect& piece : {below, above, left, right}) {
        if (!piece.empty()) {
            pieces.push_back(piece);
        }
    }
}

}  // namespace

const std::vector<Rect>& Covers::uncovered(std::size_t order, const Rect& area) {
    pieces_ = {area};
    for (const Cover& cover : covers_) {
        if (cover.order <= order) {
            continue;
        }
        uncut_.swap(pieces_);
        pieces_.clear();
        for (const Rect& piece : uncut_) {
            const Rect hole = piece.intersection(cover.area);
            if (hole.empty() || hole.size().x * hole.size().y < least_overlap) {
                pieces_.push_back(piece);
            } else {
                add_what_is_around(hole, piece, pieces_);
            }
        }
    }
    return pieces_;
}

}  // namespace platform
