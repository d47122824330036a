/*
 * Moves agents over a walkable mesh through a Detour crowd. Enabled agents and the current surface
 * register in one engine-wide record, and the surface does the work in each animation frame: it
 * matches the crowd to the registered agents, passes on their settings and goals, advances the
 * crowd, then writes places and velocities back to the agents. The mesh and crowd are built
 * together at the first call that needs them, which may be a point query before any frame.
 */
#include "platform/physics/navigation.h"

#include <recastnavigation/DetourCrowd.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/approach.h"
#include "platform/failure.h"
#include "platform/physics/solid.h"
#include "platform/scene/describe.h"
#include "platform/scene/engine.h"

namespace platform {

namespace {

constexpr int most_agents = 64;
/// How far from walkable ground a destination may lie.
constexpr float destination_reach = 16;
/// An agent that is slower than this keeps its heading.
constexpr float slowest_turning_speed = 0.2f;

struct Navigation : System {
    Ref<NavSurface> surface;
    // Raw pointers, so an agent must leave this list when it is disabled.
    std::vector<NavAgent*> agents;
};

struct Spot {
    // Zero is Detour's null reference, which means that no polygon was found.
    dtPolyRef polygon = 0;
    Vec3 point{0};
};

/// Where the mesh lies.
std::pair<Vec3, Vec3> bounds_of(const dtNavMesh& mesh) {
    // Starts inside out, so a mesh without tiles returns a low above its high, which
    // `nearest_spot` takes as empty.
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};
    for (int index = 0; index < mesh.getMaxTiles(); ++index) {
        if (const dtMeshHeader* header = mesh.getTile(index)->header) {
            low = glm::min(low, glm::make_vec3(header->bmin));
            high = glm::max(high, glm::make_vec3(header->bmax));
        }
    }
    return {low, high};
}

std::optional<Spot> nearest_spot(const dtCrowd& crowd, Vec3 point, float reach, LayerMask areas) {
    const dtNavMeshQuery& query = *crowd.getNavMeshQuery();
    // Comparisons with NaN are false, so it would slip past the test for `far`. An infinite reach
    // is fine: it counts as far.
    if (glm::any(glm::isnan(point)) || glm::any(glm::isinf(point)) || std::isnan(reach)) {
        return std::nullopt;
    }
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areas.bits));
    // Detour visits each place of a tile within the search box, so a box that reaches far beyond
    // the mesh would take for ever: such a search starts from the mesh's bounds, and takes them in.
    const auto [low, high] = bounds_of(*query.getAttachedNavMesh());
    if (glm::any(glm::greaterThan(low, high))) {
        return std::nullopt;
    }
    const Vec3 size = high - low;
    // On an axis where the mesh spans 0 to 10, a box that goes below -10 or above 20 is far. Point
    // 5 with reach 16 starts at -11, so the search runs from 5 with extent 10, which still covers
    // the whole mesh.
    const bool far = glm::any(glm::lessThan(point - reach, low - size)) ||
                     glm::any(glm::greaterThan(point + reach, high + size));
    const Vec3 centre = far ? glm::clamp(point, low, high) : point;
    const Vec3 extent = far ? size : Vec3{reach};
    Spot spot;
    query.findNearestPoly(&centre.x, &extent.x, &filter, &spot.polygon, &spot.point.x);
    // The box's corners lie farther off than `reach`, and the centre may have been clamped, so the
    // distance is measured again from the point asked for.
    const bool found = spot.polygon != 0 && glm::distance(spot.point, point) <= reach;
    return found ? std::optional{spot} : std::nullopt;
}

dtCrowdAgentParams manner_of(const NavAgent& agent, const WalkerSize& size) {
    constexpr float neighbourhood_in_radii = 6;
    constexpr float short_cuts_in_radii = 30;
    return {
        .radius = size.radius,
        .height = size.height,
        .maxAcceleration = agent.acceleration,
        .maxSpeed = agent.speed,
        .collisionQueryRange = size.radius * neighbourhood_in_radii,
        .pathOptimizationRange = size.radius * short_cuts_in_radii,
        .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO};
}

}  // namespace

void NavAgent::describe(Description<NavAgent> type) {
    DECLARE(type, speed, acceleration, turn_speed, stopping_distance);
}

void NavAgent::on_enable() {
    engine().system<Navigation>().agents.push_back(this);
}

void NavAgent::on_disable() {
    std::erase(engine().system<Navigation>().agents, this);
    velocity_ = {};
}

void NavAgent::take_step(Vec3 place, Vec3 velocity) {
    velocity_ = velocity;
    object().set_world_position(place);
    if (const Vec3 way{velocity.x, 0, velocity.z}; glm::length(way) > slowest_turning_speed) {
        const Rotation from = object().world_rotation();
        const Rotation to = look_rotation(way);
        // A quaternion and its negative are the same turn, hence `abs`; `min` keeps rounding from
        // pushing `acos` out of its domain.
        const float angle = 2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f));
        const float step = glm::radians(turn_speed) * engine().frame_time();
        // At 360 degrees a second, a frame of 1/60 s allows 6 degrees, so a 90 degree turn
        // advances by 1/15. An angle of zero never gets to the division.
        object().set_world_rotation(angle > step ? approach(from, to, step / angle) : to);
    }
}

void NavSurface::describe(Description<NavSurface> type) {
    DECLARE(type, radius, height, climb, slope_limit);
}

std::optional<Vec3> NavSurface::nearest_point(Engine& engine, Vec3 point, float reach,
                                              LayerMask areas) {
    NavSurface* surface = engine.system<Navigation>().surface.get();
    const auto spot = surface ? nearest_spot(surface->crowd(), point, reach, areas) : std::nullopt;
    return spot ? std::optional{spot->point} : std::nullopt;
}

void NavSurface::on_enable() {
    engine().system<Navigation>().surface = this;
}

void NavSurface::on_disable() {
    // Another surface may have registered since, and its entry must stay.
    if (Ref<NavSurface>& surface = engine().system<Navigation>().surface; surface.get() == this) {
        surface = nullptr;
    }
}

dtCrowd& NavSurface::crowd() {
    if (!crowd_) {
        std::vector<Solid*> solids = object().find_all<Solid>();
        std::erase_if(solids, [](const Solid* solid) {
            return !solid->is_active() || solid->trigger || solid->travels();
        });
        // The crowd keeps only a raw pointer to the mesh, so `mesh_` has to live as long as
        // `crowd_`.
        mesh_ = build_nav_mesh(solids, *this);
        crowd_ = {dtAllocCrowd(), dtFreeCrowd};
        crowd_->init(most_agents, radius, mesh_.get());
    }
    return *crowd_;
}

/// Brings the crowd in line with the active agents.
void NavSurface::muster() {
    // Those that left go first, which frees their slots for the newcomers below.
    std::erase_if(walkers_, [this](const Walker& walker) {
        const bool gone = !walker.agent || !walker.agent->is_active();
        if (gone) {
            crowd().removeAgent(walker.index);
        }
        return gone;
    });
    for (NavAgent* agent : engine().system<Navigation>().agents) {
        if (std::ranges::count(walkers_, Ref<NavAgent>{agent}, &Walker::agent) == 0) {
            const Vec3 place = agent->object().world_position();
            const dtCrowdAgentParams manner = manner_of(*agent, *this);
            const int index = crowd().addAgent(&place.x, &manner);
            if (index < 0) {
                agent->set_enabled(false);
                fail("there is room for {} agents only", most_agents);
            }
            walkers_.push_back({agent, index});
        }
    }
}

void NavSurface::steer(Walker& walker) {
    const NavAgent& agent = *walker.agent;
    const dtCrowdAgentParams manner = manner_of(agent, *this);
    crowd().updateAgentParameters(walker.index, &manner);

    std::optional<Vec3> goal = agent.destination();
    // With a stopping distance of 1, an agent 0.8 away has no goal and rests; pushed out to 1.5,
    // it gets the goal back and sets off again.
    if (goal && glm::distance(*goal, agent.object().world_position()) <= agent.stopping_distance) {
        goal.reset();
    }
    // Stores the new goal and compares the old one, so the crowd hears only of changes. A goal
    // without ground in reach is stored too, and is not searched for again until it changes.
    if (std::exchange(walker.goal, goal) == goal) {
        return;
    }
    if (const auto spot =
            goal ? nearest_spot(crowd(), *goal, destination_reach, {}) : std::nullopt) {
        crowd().requestMoveTarget(walker.index, spot->polygon, &spot->point.x);
    } else {
        crowd().resetMoveTarget(walker.index);
    }
}

void NavSurface::on_animate() {
    // Must come before `steer`, which dereferences each walker's agent unchecked.
    muster();
    for (Walker& walker : walkers_) {
        steer(walker);
    }
    crowd().update(engine().frame_time(), nullptr);
    for (const Walker& walker : walkers_) {
        const dtCrowdAgent& member = *crowd().getAgent(walker.index);
        walker.agent->take_step(glm::make_vec3(member.npos), glm::make_vec3(member.vel));
    }
}

}  // namespace platform
