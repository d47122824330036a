#pragma once

#include "platform/scene/engine_options.h"
#include "platform/scene/registry.h"

namespace app {

/// Adds every component class of the program.
void register_everything(platform::Registry& registry);

/// A registry of just those classes.
const platform::Registry& registry();

/// The shipped data and the list of scenes; the boot scene has build index 0.
platform::EngineOptions engine_options();

}  // namespace app
