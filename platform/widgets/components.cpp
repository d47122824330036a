/*
 * Adds the widget components to a registry in one call; the abstract `Track` takes part through
 * `Slider` and `Scrollbar`.
 */
#include "platform/widgets/components.h"

#include "platform/scene/registry.h"
#include "platform/widgets/bar.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"

namespace platform {

void register_widget_components(Registry& registry) {
    registry.add<Bar, Button, Collider, Grid, ScrollView, Scrollbar, Slider>();
}

}  // namespace platform
