#pragma once

#include <vector>

#include "slot_machine/pay_data.h"
#include "slot_machine/vocabulary.h"

namespace slot_machine {

/// Draws a winning lane across the reels, with one line below it for each gap between two reels.
class HighlightLine : public Behaviour {
public:
    static void describe(Description<HighlightLine> type);

    /// The lane's cells in the world, from the left.
    std::vector<Vec3> path;
    std::vector<Ref<Polyline>> lineRenderers;
    int total = reel_count;

    void DrawLines();
    void SetVisible(bool on);

private:
    void on_start() override;
};

}  // namespace slot_machine
