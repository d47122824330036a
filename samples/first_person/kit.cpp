/*
 * Gives the first-person behaviours shared helpers for input, chance, sound and blasts. The sound
 * helpers build on each other: play_another picks a sound, play_at_random_pitch sets the pitch,
 * and play_clip starts it on the source.
 */
#include "samples/first_person/kit.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_clock.h"

namespace samples {

using namespace platform;

namespace {

constexpr float trigger_dead_zone = 0.1f;
constexpr float lowest_pitch = 0.9f;
constexpr float pitch_spread = 0.1f;
constexpr float blast_lift = 3;

}  // namespace

Input& KitBehaviour::input() const {
    return engine().system<Input>();
}

float KitBehaviour::scene_time() const {
    return engine().system<SceneClock>().seconds();
}

bool KitBehaviour::is_pulled(std::string_view control) const {
    return input().button_held(control) || input().axis(control) > trigger_dead_zone;
}

Vec3 KitBehaviour::random_point_in_unit_sphere() const {
    const auto side = [this] { return random().range(-1.0f, 1.0f); };
    for (;;) {
        // Draws from the cube until a point falls inside the sphere, which keeps the spread even.
        // A corner such as (1, 1, 1) has length 1.73 and is drawn again.
        if (const Vec3 point{side(), side(), side()}; glm::length(point) <= 1) {
            return point;
        }
    }
}

void KitBehaviour::play_at_random_pitch(AudioSource& source, const Sound& sound) const {
    source.set_pitch(lowest_pitch + pitch_spread * random().unit());
    play_clip(source, sound);
}

void KitBehaviour::play_another(AudioSource& source, std::vector<Sound>& sounds) const {
    // Index 0 holds the sound played last and is left out of the draw, so the list needs at least
    // two entries.
    Sound& drawn = sounds.at(random().range(1, static_cast<int>(sounds.size())));
    play_at_random_pitch(source, drawn);
    // The swap must follow the playing, because drawn is a reference into the list and names the
    // former front sound afterwards.
    std::swap(drawn, sounds.front());
}

void KitBehaviour::blast_bodies(float force, float radius) const {
    const Vec3 origin = object().world_position();
    for (Solid* solid : engine().system<Physics>().overlap_sphere(origin, radius)) {
        // The overlap yields solids of every kind; those that are not rigid bodies are passed
        // over.
        if (auto* body = dynamic_cast<RigidBody*>(solid)) {
            body->add_explosion_force(force, origin, radius, blast_lift);
        }
    }
}

void play_clip(AudioSource& source, const Sound& sound) {
    source.set_clip(sound);
    source.set_loop(false);
    source.play();
}

void send_required(Object& object, std::string_view message, const Value& argument) {
    const auto answers = [&](const Component* component) {
        return component->type().find_method(message) != nullptr;
    };
    // The check comes before the sending, so a misspelt message fails with the object's path
    // instead of going unnoticed.
    if (std::ranges::none_of(object.find_all<Component>(), answers)) {
        fail("\"{}\" does not answer \"{}\"", object.path(), message);
    }
    object.send_downward(message, argument);
}

}  // namespace samples
