/*
 * Cuts a rectangle down to the pieces that nearer covers leave showing, each cover working on what
 * the earlier ones left.
 */
#include "platform/render/covers.h"

namespace platform {

namespace {

/// In canvas pixels.
constexpr float least_overlap = 100 * 100;

}  // namespace

const std::vector<Rect>& Covers::uncovered(std::size_t order, const Rect& area) {
    pieces_ = {area};
    for (const Cover& cover : covers_) {
        // An equal order is skipped too, so a cover never cuts itself.
        if (cover.order <= order) {
            continue;
        }
        uncut_.swap(pieces_);
        pieces_.clear();
        for (const Rect& piece : uncut_) {
            const Rect hole = piece.intersection(cover.area);
            // An overlap of 50 by 300 is 15000 and gets cut; one of 90 by 100 is 9000 and stays.
            if (hole.empty() || hole.size().x * hole.size().y < least_overlap) {
                pieces_.push_back(piece);
            } else {
                piece.add_pieces_around(hole, pieces_);
            }
        }
    }
    return pieces_;
}

}  // namespace platform
