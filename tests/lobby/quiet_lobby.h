#pragma once

#include "core/keys.h"
#include "support/game.h"

namespace test {

/// Boots to a new save whose lobby opens no invitation by chance.
inline void boot_quietly(Game& game) {
    game.boot();
    game.set(core::keys::Check_Start, true);
    game.set(core::keys::GoFacebook, true);
    game.set(core::keys::GoReview, true);
}

}  // namespace test
