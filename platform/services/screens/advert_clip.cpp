/*
 * Plays a timed slide show, redrawn from the elapsed time each frame. Finishing, skipping or
 * losing the network closes the local advert with a result; the clip does not destroy itself but
 * is removed once ServiceScreens sees that the advert is over.
 */
#include "platform/services/screens/advert_clip.h"

#include <algorithm>

#include "platform/scene/describe.h"
#include "platform/scene/engine.h"
#include "platform/services/local/local_services.h"
#include "platform/services/services.h"

namespace platform {

namespace {

constexpr float fade_seconds = 0.3f;
constexpr float growth_a_second = 0.04f;

}  // namespace

void AdvertClip::describe(Description<AdvertClip> type) {
    DECLARE(type, slides, subjects, progress, slide_seconds, skip);
}

void AdvertClip::skip() {
    engine().services().local().adverts.close(AdvertResult::Skipped);
}

void AdvertClip::on_frame() {
    Services& services = engine().services();
    elapsed_ += engine().frame_time();
    show_moment();
    // Tested before the length, so losing the network on the last frame still counts as a failure.
    if (!services.network().reachable()) {
        services.local().adverts.close(AdvertResult::Failed);
    } else if (elapsed_ >= length()) {
        services.local().adverts.close(AdvertResult::Finished);
    }
}

void AdvertClip::show_moment() {
    progress->amount = std::min(elapsed_ / length(), 1.0f);
    for (std::size_t index = 0; index < slides.size(); ++index) {
        const float age = elapsed_ - slide_seconds * static_cast<float>(index);
        // The extra fade time keeps a slide beneath its successor: with slides of 2 seconds, at
        // 2.15 the first is still shown while the second is at half alpha.
        slides[index]->set_shown(age >= 0 && age < slide_seconds + fade_seconds);
        // The first slide has nothing beneath it to fade over.
        slides[index]->alpha = index == 0 ? 1 : std::clamp(age / fade_seconds, 0.0f, 1.0f);
        subjects.at(index)->set_scale(1 + growth_a_second * age);
    }
}

}  // namespace platform
