#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/behaviour.h"

namespace platform {
class AudioSource;
class Input;
}  // namespace platform

namespace samples {

using namespace platform::vocabulary;

inline constexpr std::string_view player_tag = "Player";
inline constexpr Vec3 upward{0, 1, 0};
inline constexpr Vec3 ahead{0, 0, 1};

/// The base of the first-person behaviours, with what several of them do alike.
class KitBehaviour : public Behaviour {
protected:
    platform::Input& input() const;
    /// Seconds since the scene was loaded.
    float scene_time() const;
    /// A button, or the trigger of a pad that goes by the same name.
    bool is_pulled(std::string_view control) const;

    Vec3 random_point_in_unit_sphere() const;
    /// Plays the source's clip a little lower each time, by chance.
    void play_at_random_pitch(platform::AudioSource& source, const platform::Sound& sound) const;
    /// Plays any but the first of the sounds and moves it to the front, so none comes twice
    /// running.
    void play_another(platform::AudioSource& source, std::vector<platform::Sound>& sounds) const;
    /// Pushes the rigid bodies around this object away and into the air.
    void blast_bodies(float force, float radius) const;
};

/// Plays a sound once as the source's clip, so that the source is busy for as long as it lasts.
void play_clip(platform::AudioSource& source, const platform::Sound& sound);

/// Sends a message to an object and all below it. It is a failure when none of them answers.
void send_required(Object& object, std::string_view message, const platform::Value& argument = {});

}  // namespace samples
