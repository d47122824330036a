/*
 * Converts sounds between scene text and paths, and forwards playing and the global volume to the
 * engine's Audio system.
 */
#include "platform/audio/sound.h"

#include "platform/audio/audio.h"
#include "platform/scene/fields.h"

namespace platform {

void parse_field(Sound& field, std::string_view text, const FieldSource& source) {
    // Both "none" and empty text give an empty path, which is not looked up; field_value writes
    // either back as empty.
    field.path = text == "none" ? "" : text;
    if (!field.path.empty()) {
        source.engine().system<Audio>().file_of(field);
    }
}

Value field_value(const Sound& field) {
    return field.path;
}

void play_sound(Engine& engine, const Sound& sound, float volume, float pitch) {
    engine.system<Audio>().play_once(sound, {volume, pitch});
}

float global_volume(Engine& engine) {
    return engine.system<Audio>().volume();
}

void set_global_volume(Engine& engine, float volume) {
    engine.system<Audio>().set_volume(volume);
}

}  // namespace platform
