#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/layer_mask.h"
#include "platform/render/lens.h"
#include "platform/scene/engine.h"
#include "platform/scene/ref.h"

namespace platform {

class RigidBody;
class Solid;

struct SolidHit {
    Solid* solid = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Moves the rigid bodies once a frame and answers questions about the active solids. Reach it with
/// `engine().system<Physics>()`. The simulation exists only while there is a solid.
class Physics final : public System {
public:
    static constexpr float gravity = 9.81f;

    explicit Physics(Engine& engine);
    ~Physics() override;

    // Questions pass through triggers.

    /// The first solid on the way, leaving out any that the ray starts in.
    std::optional<SolidHit> cast_ray(const Ray& ray, float length, LayerMask layers = {}) const;
    /// The solids that reach into the sphere, the oldest first.
    std::vector<Solid*> overlap_sphere(Vec3 centre, float radius, LayerMask layers = {}) const;

    bool is_simulating() const { return simulation_ != nullptr; }
    void advance() override;

    // For the solids themselves.

    void add(Solid& solid);
    void remove(const Solid& solid);
    /// At once, where others are brought up to date once a frame.
    void follow_object(const Solid& solid);
    void push(const RigidBody& body, Vec3 impulse, Vec3 point);
    /// What the solid would run into, were its object to go along the ray.
    std::optional<SolidHit> sweep(const Solid& solid, const Ray& ray, float length) const;
    /// The move that frees it from the fixed solids that it is caught in.
    Vec3 way_out(const Solid& solid);

private:
    struct Simulation;

    Engine& engine_;
    std::unique_ptr<Simulation> simulation_;
    /// The objects moved since the last frame.
    std::vector<Ref<Object>> moved_;
};

}  // namespace platform
