/*
 * Collects its line segments at start and later stretches them along path, which has to be filled
 * before DrawLines is called.
 */
#include "slot_machine/highlight_line.h"

#include "platform/render/polyline.h"
#include "platform/scene/describe.h"

namespace slot_machine {

void HighlightLine::describe(Description<HighlightLine> type) {
    DECLARE(type, path, lineRenderers, total);
    DECLARE(type, DrawLines, SetVisible);
}

void HighlightLine::on_start() {
    constexpr float width = 0.02f;
    for (Polyline* segment : object().find_all<Polyline>()) {
        segment->width = {width, width};
        segment->points.resize(2);
        lineRenderers.emplace_back(segment);
    }
}

void HighlightLine::DrawLines() {
    // Four segments need five points in path: segment 3 joins points 3 and 4. With a shorter path,
    // at() throws.
    for (std::size_t gap = 0; gap < lineRenderers.size(); ++gap) {
        lineRenderers[gap]->set_enabled(true);
        lineRenderers[gap]->points = {path.at(gap), path.at(gap + 1)};
    }
}

void HighlightLine::SetVisible(bool on) {
    for (const Ref<Polyline>& segment : lineRenderers) {
        segment->set_enabled(on);
    }
}

}  // namespace slot_machine
