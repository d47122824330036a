/*
 * Ties an emitter to a scene object. The component holds the settings and passes itself to the
 * emitter, which it starts when shown, advances by the frame time and draws at the object's world
 * matrix.
 */
#include "platform/render/particles.h"

#include "platform/scene/describe.h"
#include "platform/scene/engine.h"

namespace platform {

constexpr std::string_view enumerators(EmitterShape) {
    return "point box circle ring sphere";
}

void Particles::describe(Description<Particles> type) {
    Drawable::describe(type);
    DECLARE(type, picture, rate, burst, delay, duration, loop, prewarm, autoplay,
            destroy_when_done);
    DECLARE(type, shape, area, direction, spread, speed, gravity, drag, world_space);
    DECLARE(type, life, size, end_size, angle, spin, align, colors, end_color, fade_in, fade_out);
    DECLARE(type, play, stop, clear);
}

void Particles::play() {
    emitter_.play(*this, engine().looks_random().range(1, std::numeric_limits<int>::max()));
}

void Particles::stop() {
    emitter_.stop();
}

void Particles::clear() {
    emitter_.clear();
}

void Particles::on_enable() {
    if (autoplay) {
        play();
    }
}

void Particles::on_animate() {
    if (is_playing()) {
        emitter_.advance(engine().frame_time());
        // Checked again after the advance, so the object goes in the very step in which the effect
        // runs out, and one that has not played yet is left alone.
        if (destroy_when_done && !is_playing()) {
            object().destroy();
        }
    }
}

void Particles::draw(DrawList& list, const Paint& paint) {
    if (is_playing()) {
        emitter_.draw(list, *this, object().world_matrix(), paint);
    }
}

}  // namespace platform
