#pragma once

#include <string>
#include <vector>

#include "platform/animation/joint.h"

namespace platform {

/// The objects that a set of clips moves. It poses them, and blends one pose into the next.
class Rig {
public:
    Rig() = default;
    /// Finds each track's part below `root` by name. A missing one is a failure unless optional.
    Rig(Object& root, const std::vector<Clip>& clips);

    /// For that long, what is shown lies between the present pose and the one asked for.
    void blend_for(float seconds);

    /// Poses the parts `time` into the clip, or at rest for null, `elapsed` after the last pose.
    void pose(const Clip* clip, float time, float elapsed);

    bool is_blending() const { return blend_left_ > 0; }

private:
    struct Part {
        std::string name;
        Joint joint;
        /// From its rest pose: now, and when the blend began.
        PartPose departure;
        PartPose blend_start;
        /// Its track in `posed_`.
        const ClipTrack* track = nullptr;
    };

    std::vector<Part> parts_;
    /// The clip whose tracks the parts hold.
    const Clip* posed_ = nullptr;
    float blend_time_ = 0;
    float blend_left_ = 0;
};

/// Whether the clip's last pose is the rest pose.
bool ends_at_rest(const Clip& clip);

}  // namespace platform
