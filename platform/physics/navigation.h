#pragma once

#include <memory>
#include <optional>

#include "platform/physics/layer_mask.h"
#include "platform/physics/nav_mesh_builder.h"
#include "platform/scene/component.h"

class dtCrowd;

namespace platform {

/// Walks its object to a destination on the scene's `NavSurface`, around obstacles and other
/// agents, and turns it the way it goes. From its first frame on, the surface decides its place.
class NavAgent : public Component {
public:
    static void describe(Description<NavAgent> type);

    float speed = 3.5f;
    float acceleration = 16;
    /// In degrees a second.
    float turn_speed = 360;
    /// It rests when it is this near to its destination.
    float stopping_distance = 0;

    /// It goes to the nearest place that it can reach.
    void set_destination(Vec3 destination) { destination_ = destination; }
    const std::optional<Vec3>& destination() const { return destination_; }
    Vec3 velocity() const { return velocity_; }

private:
    friend class NavSurface;

    void on_enable() override;
    void on_disable() override;

    void take_step(Vec3 place, Vec3 velocity);

    std::optional<Vec3> destination_;
    Vec3 velocity_{0};
};

/// The ground that agents walk on: the fixed solids on and below its object, as they stand when it
/// is first needed. A scene has one.
class NavSurface : public Component, public WalkerSize {
public:
    static void describe(Description<NavSurface> type);

    /// The walkable point nearest to `point`, when there is one within `reach` in those areas.
    static std::optional<Vec3> nearest_point(Engine& engine, Vec3 point, float reach,
                                             LayerMask areas = {});

private:
    /// An agent's place in the crowd, and where it was last told to go.
    struct Walker {
        Ref<NavAgent> agent;
        int index = 0;
        std::optional<Vec3> goal;
    };

    void on_enable() override;
    void on_animate() override;
    void on_disable() override;

    dtCrowd& crowd();
    void muster();
    void steer(Walker& walker);

    std::shared_ptr<dtNavMesh> mesh_;
    std::shared_ptr<dtCrowd> crowd_;
    std::vector<Walker> walkers_;
};

}  // namespace platform
