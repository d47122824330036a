/*
 * Declares the call that adds the widget components to a registry.
 */
#pragma once

namespace platform {

class Registry;

void register_widget_components(Registry& registry);

}  // namespace platform
