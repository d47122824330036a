#pragma once

namespace platform {

/// How a change is paced. `In` starts gently, `Out` ends gently; `Back` and `Elastic` overshoot.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce
};

/// How far a change has come after `share` of its time: exactly 0 at 0 and exactly 1 at 1.
float eased(Ease ease, float share);

}  // namespace platform
