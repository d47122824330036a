#pragma once

#include <cstddef>
#include <vector>

#include "platform/math.h"

namespace platform {

/// The large opaque rectangles of a frame, behind which nothing need be painted.
class Covers {
public:
    void clear() { covers_.clear(); }

    /// `order` is its place in the frame, counted from the back.
    void add(std::size_t order, const Rect& area) { covers_.push_back({order, area}); }

    /// What is left of `area` around the covers in front of it. Small overlaps are left in, since
    /// each cut makes more pieces. The answer lasts until the next question.
    const std::vector<Rect>& uncovered(std::size_t order, const Rect& area);

private:
    struct Cover {
        std::size_t order;
        Rect area;
    };

    std::vector<Cover> covers_;
    std::vector<Rect> pieces_;
    std::vector<Rect> uncut_;
};

}  // namespace platform
