#pragma once

#include "platform/render/drawable.h"

namespace platform {

/// Lays its object's children out in cells, from left to right and then downward. It does so when
/// it starts and when asked to.
class Grid : public Component {
public:
    static void describe(Description<Grid> type);

    /// From the middle of one cell to that of the next. A negative side runs the other way.
    Vec2 cell{100};
    /// 0 makes a single row, and 1 a single column.
    int columns = 0;
    /// Which of the cells' middles lies at the object; by default that of the first.
    Pivot pivot = Pivot::TopLeft;
    /// Whether a hidden child leaves no gap.
    bool skip_hidden = true;
    /// Also lays out whenever it is shown, and whenever a child comes, goes, is shown or is hidden.
    bool automatic = false;

    void reposition();

private:
    void on_enable() override;
    void on_start() override { reposition(); }
    void on_late_frame() override;
    std::vector<Ref<Object>> members() const;

    std::vector<Ref<Object>> laid_out_;
    std::uint64_t seen_revision_ = 0;
};

}  // namespace platform
