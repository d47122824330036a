#pragma once

namespace platform {

class Registry;

/// Makes panels, drawables and cameras known to scene files.
void register_render_components(Registry& registry);

}  // namespace platform
