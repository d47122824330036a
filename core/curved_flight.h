#pragma once

#include <array>
#include <vector>

#include "core/vocabulary.h"

namespace core {

/// Flies its object along three chained curves and then destroys it. The markers' local positions
/// are the curves' points; all flights share them, so each notes where they stand when it is made.
class CurvedFlight : public Behaviour {
public:
    static void describe(Description<CurvedFlight> type);

    /// The control points and the end of each leg, which begins where the one before it ended.
    std::vector<Ref<Object>> Rise, Fall, Gather;
    float LegTime = 1;
    /// Fades out during the last leg, when there is one.
    Ref<platform::Image> Fading;

private:
    void on_create() override;
    void on_frame() override;

    std::array<std::vector<Vec3>, 3> legs_;
    float time_ = 0;
};

}  // namespace core
