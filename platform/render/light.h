#pragma once

#include <optional>

#include "platform/render/lighting.h"
#include "platform/scene/component.h"

namespace platform {

class Camera;

/// Lights the models of every camera that sees its layer. A camera that sees no light shades its
/// models in the standard way, from the viewer's upper left.
class Light : public Component {
public:
    /// A directional light shines along its object's z axis, and an ambient one from all sides.
    enum class Kind { Point, Directional, Ambient };

    static void describe(Description<Light> type);

    /// Nothing when the camera sees no light. Of many point lights, the four whose reach comes
    /// nearest the camera count.
    static std::optional<Lighting> seen_by(const Camera& camera);

    Kind kind = Kind::Point;
    Color color;
    /// Multiplies the colour. Less than no light counts as none.
    float intensity = 1;
    /// Where a point light has faded to nothing.
    float range = 10;

private:
    void on_enable() override;
    void on_disable() override;

    Vec3 strength() const;
};

}  // namespace platform
