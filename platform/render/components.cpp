/*
 * Adds the drawing components to the registry in a single call, so a further component type of
 * this kind has to join the template list here.
 */
#include "platform/render/components.h"

#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/render/light.h"
#include "platform/render/model.h"
#include "platform/render/panel.h"
#include "platform/render/particles.h"
#include "platform/render/polyline.h"
#include "platform/scene/registry.h"

namespace platform {

void register_render_components(Registry& registry) {
    registry.add<Camera, Image, Label, Light, Model, Panel, Particles, Polyline, Sprite, Widget>();
}

}  // namespace platform
