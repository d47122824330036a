#pragma once

#include "core/keys.h"
#include "core/vfx.h"

namespace lobby {

/// Sound is on until the player switches it off.
inline bool is_sound_on(const platform::SaveStore& save) {
    return save.get_or(core::keys::On_Sound, true);
}

/// Sets the global volume by the saved switch.
inline void apply_sound_switch(const platform::SaveStore& save, core::VFX& effects) {
    if (is_sound_on(save)) {
        effects.On_Sound();
    } else {
        effects.Off_Sound();
    }
}

}  // namespace lobby
