#pragma once

#include <string>
#include <string_view>

namespace platform {

class Engine;
class FieldSource;
class Value;

/// A sound by its resource path, such as "ui/tap"; an empty path is silence. A scene that names a
/// missing one does not load.
struct Sound {
    std::string path;

    bool operator==(const Sound&) const = default;
};

void parse_field(Sound& field, std::string_view text, const FieldSource& source);
Value field_value(const Sound& field);

/// Plays a sound once, to its end, whatever becomes of the scene. A pitch of 2 is twice as fast.
void play_sound(Engine& engine, const Sound& sound, float volume = 1, float pitch = 1);

/// The volume of all sound together, from 0 to 1.
float global_volume(Engine& engine);
void set_global_volume(Engine& engine, float volume);

}  // namespace platform
