/*
 * Carries an object through three Bezier legs, turning the time flown into a leg and a progress
 * along it on each frame.
 */
#include "core/curved_flight.h"

#include <span>

#include "platform/render/image.h"
#include "platform/scene/describe.h"

namespace core {
namespace {

/// The point of a Bezier curve, `progress` running from 0 to 1.
Vec3 along(std::span<const Vec3> points, float progress) {
    // A curve is the blend of two curves with one point fewer, down to a single point, so the list
    // must not be empty.
    if (points.size() == 1) {
        return points.front();
    }
    return glm::mix(along(points.first(points.size() - 1), progress),
                    along(points.subspan(1), progress), progress);
}

}  // namespace

void CurvedFlight::describe(Description<CurvedFlight> type) {
    DECLARE(type, Rise, Fall, Gather, LegTime, Fading);
}

void CurvedFlight::on_create() {
    Vec3 from = object().position();
    auto leg = legs_.begin();
    for (const auto* markers : {&Rise, &Fall, &Gather}) {
        // Gives even a leg without markers one point; the object then rests there for one
        // `LegTime`.
        leg->push_back(from);
        for (const Ref<Object>& marker : *markers) {
            leg->push_back(marker->position());
        }
        from = leg->back();
        ++leg;
    }
}

void CurvedFlight::on_frame() {
    time_ += frame_time();
    // With a `LegTime` of 0.5, 0.8 seconds make 1.6 legs: leg 1 at progress 0.6.
    const float legs_flown = time_ / LegTime;
    const auto leg = static_cast<std::size_t>(legs_flown);
    if (leg >= legs_.size()) {
        object().destroy();
        return;
    }
    object().set_position(along(legs_[leg], legs_flown - static_cast<float>(leg)));
    if (Fading) {
        // Stays at 1 for two legs and then falls: 2.25 legs give 0.75.
        Fading->color.a = std::min(1.0f, static_cast<float>(legs_.size()) - legs_flown);
    }
}

}  // namespace core
