/*
 * Gathers the lights that a camera sees into one `Lighting`. Lights enter and leave a list shared
 * across the engine as they are enabled and disabled. `seen_by` filters a copy of it by layer,
 * sorts that and fills in the ambient light, the sun and a limited number of lamps.
 */
#include "platform/render/light.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/engine.h"

namespace platform {

constexpr std::string_view enumerators(Light::Kind) {
    return "point directional ambient";
}

namespace {

struct ActiveLights : System {
    // Not owned: `on_disable` must take a light out before it goes, or the pointer dangles.
    std::vector<const Light*> lights;
};

}  // namespace

void Light::describe(Description<Light> type) {
    DECLARE(type, kind, color, intensity, range);
}

void Light::on_enable() {
    engine().system<ActiveLights>().lights.push_back(this);
}

void Light::on_disable() {
    std::erase(engine().system<ActiveLights>().lights, this);
}

Vec3 Light::strength() const {
    // Negative colours or intensities count as 0, so a light cannot darken.
    return glm::max(Vec3{color.r, color.g, color.b}, 0.0f) * std::max(intensity, 0.0f);
}

std::optional<Lighting> Light::seen_by(const Camera& camera) {
    // A copy, so that one camera's filter and order do not disturb the shared list.
    std::vector<const Light*> lights = camera.engine().system<ActiveLights>().lights;
    std::erase_if(lights,
                  [&](const Light* light) { return !camera.sees(light->object().layer()); });
    if (lights.empty()) {
        return std::nullopt;
    }
    std::ranges::stable_sort(lights, {}, [&](const Light* light) {
        // Measured to the edge of the light's reach: 12 away with range 10 gives 2 and comes
        // before 5 away with range 1, which gives 4.
        return glm::distance(light->object().world_position(), camera.object().world_position()) -
               light->range;
    });

    const Rotation to_viewer = glm::inverse(camera.object().world_rotation());
    Lighting lighting;
    for (const Light* light : lights) {
        if (light->kind == Kind::Ambient) {
            lighting.ambient = light->strength();
        } else if (light->kind == Kind::Directional) {
            lighting.sun = light->strength();
            // A light shines along its own positive z, so the way back to it is negative z.
            lighting.to_sun = to_viewer * light->object().world_rotation() * Vec3{0, 0, -1};
        } else if (lighting.lamp_count < Lighting::most_lamps && light->range > 0 &&
                   light->strength() != Vec3{0}) {
            const int lamp = lighting.lamp_count++;
            lighting.lamp_places[lamp] = to_viewer * light->object().world_position();
            lighting.lamp_colors[lamp] = light->strength();
            lighting.lamp_ranges[lamp] = light->range;
        }
    }
    return lighting;
}

}  // namespace platform
