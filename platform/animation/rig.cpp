/*
 * Poses a set of named parts from a clip's tracks, as departures from rest that each Joint
 * applies. blend_for freezes the present departures as a starting point, and later calls to pose
 * move from there to the clip while the blend time runs down.
 */
#include "platform/animation/rig.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "platform/animation/ease.h"
#include "platform/failure.h"
#include "platform/scene/object.h"

namespace platform {
namespace {

PartPose blend(const PartPose& from, const PartPose& to, float share) {
    return {glm::mix(from.position, to.position, share),
            glm::slerp(from.rotation, to.rotation, share), glm::mix(from.scale, to.scale, share)};
}

}  // namespace

Rig::Rig(Object& root, const std::vector<Clip>& clips) {
    for (const Clip& clip : clips) {
        for (const ClipTrack& track : clip.tracks) {
            // Several clips may move one part, but it gets a single Joint; two would each take the
            // other's poses for outside moves.
            if (std::ranges::count(parts_, track.part, &Part::name) > 0) {
                continue;
            }
            if (Object* object = track.part.empty() ? &root : root.find_below(track.part)) {
                parts_.push_back({track.part, Joint{*object}});
            } else if (!track.optional) {
                fail("the clip \"{}\" moves \"{}\", which is not there", clip.name, track.part);
            }
        }
    }
}

void Rig::blend_for(float seconds) {
    blend_time_ = blend_left_ = seconds;
    for (Part& part : parts_) {
        part.blend_start = part.departure;
    }
}

void Rig::pose(const Clip* clip, float time, float elapsed) {
    blend_left_ = std::max(blend_left_ - elapsed, 0.0f);
    // Tracks are looked up by name only when the clip changes, not in every frame.
    if (clip != posed_) {
        posed_ = clip;
        for (Part& part : parts_) {
            part.track = clip ? clip->find_track(part.name) : nullptr;
        }
    }
    for (Part& part : parts_) {
        if (part.joint.object() == nullptr) {
            continue;
        }
        // A part that the clip has no track for goes back to rest.
        part.departure = part.track ? part.track->sample(time) : PartPose{};
        if (is_blending()) {
            // With 0.15 of 0.3 seconds left the share is 0.5. is_blending rules out a blend time
            // of 0 here.
            const float share = eased(Ease::InOutSine, 1 - blend_left_ / blend_time_);
            part.departure = blend(part.blend_start, part.departure, share);
        }
        part.joint.depart(part.departure);
    }
}

bool ends_at_rest(const Clip& clip) {
    constexpr float unnoticed = 1e-3f;
    return std::ranges::all_of(clip.tracks, [&](const ClipTrack& track) {
        const PartPose last = track.sample(clip.length);
        // The w of a rotation is the cosine of half its angle, so this allows about 0.16 degrees.
        // Its sign is dropped because a quaternion and its negative are the same rotation.
        return glm::length(last.position) < unnoticed &&
               glm::distance(last.scale, Vec3{1}) < unnoticed &&
               std::abs(last.rotation.w) > 1 - unnoticed * unnoticed;
    });
}

}  // namespace platform
