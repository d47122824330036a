#pragma once

#include <array>
#include <vector>

#include "combat/forward.h"

namespace combat {

/// Flies a coin of the combo burst along three curves, fades it on the last and destroys it. The
/// markers are shared by all coins, so each notes where they stand when it is made.
class CoinFlight : public Behaviour {
public:
    static void describe(Description<CoinFlight> type);

    /// The control points of each leg, which begins where the one before it ended.
    std::vector<Ref<Object>> Rise, Fall, Gather;
    float LegTime = 1;

private:
    void on_create() override;
    void on_frame() override;

    std::array<std::vector<Vec3>, 3> legs_;
    float time_ = 0;
};

}  // namespace combat
