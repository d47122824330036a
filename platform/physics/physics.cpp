#include "platform/physics/physics.h"

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <functional>
#include <map>

#include "platform/failure.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/world.h"

namespace platform {

namespace {

constexpr float longest_step_seconds = 1.0f / 50;
/// Lets round things roll to a halt.
constexpr float spin_damping = 0.4f;

btVector3 to_bullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vec3 from_bullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

btTransform pose_of(const Solid& solid) {
    const Rotation turn = solid.object().world_rotation();
    return btTransform{btQuaternion{turn.x, turn.y, turn.z, turn.w},
                       to_bullet(solid.object().to_world(solid.centre))};
}

std::unique_ptr<btConvexShape> shape_of(const Solid& solid) {
    const Vec3 half = glm::abs(solid.size * solid.object().world_scale()) / 2.0f;
    if (solid.shape == Solid::Shape::Sphere) {
        return std::make_unique<btSphereShape>(half.x);
    }
    if (solid.shape == Solid::Shape::Capsule) {
        return std::make_unique<btCapsuleShape>(half.x, 2 * std::max(half.y - half.x, 0.0f));
    }
    return std::make_unique<btBoxShape>(to_bullet(half));
}

/// A solid as the simulation holds it.
struct Presence {
    explicit Presence(Solid& owner)
        : solid(owner), body(dynamic_cast<RigidBody*>(&owner)), shape(shape_of(owner)) {
        const float mass = body ? body->mass : 0;
        btVector3 inertia{0, 0, 0};
        shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo plan{mass, nullptr, shape.get(), inertia};
        plan.m_startWorldTransform = pose_of(solid);
        // Two solids' figures are multiplied, so a fixed one leaves a body's as they are.
        plan.m_friction = body ? body->friction : 1;
        plan.m_restitution = body ? body->bounce : 1;
        plan.m_angularDamping = spin_damping;
        simulated = std::make_unique<btRigidBody>(plan);
        simulated->setUserPointer(&solid);
        if (body && body->steered) {
            simulated->setFlags(BT_DISABLE_WORLD_GRAVITY);
            simulated->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
    }

    Solid& solid;
    RigidBody* body;
    std::unique_ptr<btConvexShape> shape;
    std::unique_ptr<btRigidBody> simulated;
    /// The object's pose when the two last agreed.
    Matrix agreed = solid.object().world_matrix();
    /// What a trigger held, or a body touched, in the last frame.
    std::vector<Ref<Solid>> company;
};

Solid& solid_of(const btCollisionObject* simulated) {
    return *static_cast<Solid*>(simulated->getUserPointer());
}

bool meet(const Solid& one, const Solid& other) {
    return &one != &other && one.meets.has(other.object().layer()) &&
           other.meets.has(one.object().layer());
}

/// One of Bullet's collectors, shown only the solids that pass a test, and never a trigger.
template <class Collector>
struct Filtered : Collector {
    using Collector::Collector;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Solid& solid = solid_of(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return !solid.trigger && accepts(solid);
    }

    std::function<bool(const Solid&)> accepts;
};

struct FirstAhead : Filtered<btCollisionWorld::ClosestConvexResultCallback> {
    using Filtered::Filtered;

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool in_world) override {
        constexpr float grazing = -1e-3f;
        const btVector3 way = (m_convexToWorld - m_convexFromWorld).normalized();
        return hit.m_hitNormalLocal.dot(way) < grazing ? Filtered::addSingleResult(hit, in_world)
                                                       : m_closestHitFraction;
    }
};

/// What a probe is caught in, and the move that would free it from the deepest.
struct Overlaps : Filtered<btCollisionWorld::ContactResultCallback> {
    explicit Overlaps(const btCollisionObject& caught) : probe(caught) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                             int, const btCollisionObjectWrapper* second, int, int) override {
        if (point.getDistance() < 0) {
            const bool probe_is_first = first->getCollisionObject() == &probe;
            Solid& other = solid_of((probe_is_first ? second : first)->getCollisionObject());
            solids.emplace(other.serial(), &other);
            if (-point.getDistance() > glm::length(way_out)) {
                way_out = from_bullet(point.m_normalWorldOnB) * point.getDistance() *
                          (probe_is_first ? -1.0f : 1.0f);
            }
        }
        return 0;
    }

    const btCollisionObject& probe;
    std::map<std::uint64_t, Solid*> solids;
    Vec3 way_out{0};
};

/// The answer to one of a solid's questions, which holds while nothing that it could have met has
/// moved, come or gone.
struct KeptAnswer {
    const Solid* asker;
    /// The asker's pose at the start and the end of its way, the same for `way_out`.
    btTransform from;
    btTransform to;
    /// A question to `way_out`, not to `sweep`.
    bool frees;
    /// Whatever could change the answer reaches into this box.
    btVector3 low{0, 0, 0};
    btVector3 high{0, 0, 0};
    std::optional<SolidHit> hit;
    Vec3 way_out{0};
};

bool boxes_meet(const btVector3& low, const btVector3& high, const btVector3& other_low,
                const btVector3& other_high) {
    return low.x() <= other_high.x() && other_low.x() <= high.x() && low.y() <= other_high.y() &&
           other_low.y() <= high.y() && low.z() <= other_high.z() && other_low.z() <= high.z();
}

/// A body's box in the broadphase and its pose.
struct BodyPlace {
    Presence* presence;
    btVector3 low;
    btVector3 high;
    btTransform pose;
};

/// A message that waits until the simulation is at rest, since its handler may add or hide solids.
struct Notice {
    Ref<Solid> to;
    std::string_view message;
    Ref<Solid> about;
};

bool holds(const std::vector<Ref<Solid>>& solids, const Ref<Solid>& solid) {
    return std::find(solids.begin(), solids.end(), solid) != solids.end();
}

/// Bullet keeps the contacts that a step foresaw for its quick bodies until the next step. A body
/// removed in between must take its own with it, or they would name a body that is gone for as long
/// as every body sleeps and no step is taken.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void forget_foreseen_contacts(const btCollisionObject& leaving) {
        for (int index = m_predictiveManifolds.size() - 1; index >= 0; --index) {
            btPersistentManifold* manifold = m_predictiveManifolds[index];
            if (manifold->getBody0() == &leaving || manifold->getBody1() == &leaving) {
                m_dispatcher1->releaseManifold(manifold);
                m_predictiveManifolds.removeAtIndex(index);
            }
        }
    }
};

}  // namespace

struct Physics::Simulation {
    Simulation() {
        world.setGravity({0, -gravity, 0});
        world.setForceUpdateAllAabbs(false);
    }

    static Presence* held(const Solid& solid) { return static_cast<Presence*>(solid.presence_); }
    Presence& presence(const Solid& solid) {
        Presence* found = held(solid);
        return found ? *found : presences.at(solid.serial());
    }

    Overlaps overlaps(btCollisionObject& probe, std::function<bool(const Solid&)> accepts) {
        Overlaps found{probe};
        found.accepts = std::move(accepts);
        world.contactTest(&probe, found);
        return found;
    }

    /// Whether the broadphase, asked for what meets the probe's box, could come upon one of the
    /// candidates. When it could not, a test that accepts only candidates finds nothing.
    static bool may_meet(const btCollisionObject& probe, const auto& candidates) {
        // Wider than the box the test asks with, to be sure.
        constexpr float slack = 0.05f;
        btVector3 low;
        btVector3 high;
        probe.getCollisionShape()->getAabb(probe.getWorldTransform(), low, high);
        low -= btVector3{slack, slack, slack};
        high += btVector3{slack, slack, slack};
        return std::ranges::any_of(candidates, [&](const Presence* candidate) {
            const btDbvtAabbMm& box =
                static_cast<const btDbvtProxy*>(candidate->simulated->getBroadphaseHandle())
                    ->leaf->volume;
            return boxes_meet(low, high, box.Mins(), box.Maxs());
        });
    }

    /// Sleeping bodies do not notice that what they lean on has moved or gone.
    void wake_neighbours(Presence& moved) {
        if (!may_meet(*moved.simulated, bodies)) {
            return;
        }
        const auto sleeps = [this](const Solid& other) {
            const Presence& neighbour = presence(other);
            return neighbour.body && !neighbour.simulated->isActive();
        };
        for (const auto& [serial, solid] : overlaps(*moved.simulated, sleeps).solids) {
            presence(*solid).simulated->activate();
        }
    }

    void follow_object(Presence& one) {
        if (const Matrix& pose = one.solid.object().world_matrix(); pose != one.agreed) {
            one.agreed = pose;
            const btBroadphaseProxy& bounds = *one.simulated->getBroadphaseHandle();
            forget_answers_near(one.solid, bounds.m_aabbMin, bounds.m_aabbMax);
            one.simulated->setCenterOfMassTransform(pose_of(one.solid));
            one.simulated->activate();
            world.updateSingleAabb(one.simulated.get());
            forget_answers_near(one.solid, bounds.m_aabbMin, bounds.m_aabbMax);
            wake_neighbours(one);
        }
    }

    /// The asker's own moves change only its pose, which is part of every question.
    void forget_answers_near(const Solid& moved, const btVector3& low, const btVector3& high) {
        std::erase_if(kept, [&](const KeptAnswer& answer) {
            return answer.asker != &moved && boxes_meet(answer.low, answer.high, low, high);
        });
    }

    KeptAnswer* kept_answer(const Solid& asker, const btTransform& from, const btTransform& to,
                            bool frees) {
        const auto found = std::ranges::find_if(kept, [&](const KeptAnswer& answer) {
            return answer.asker == &asker && answer.frees == frees && answer.from == from &&
                   answer.to == to;
        });
        return found == kept.end() ? nullptr : &*found;
    }

    void keep(KeptAnswer answer, const btConvexShape& shape) {
        // Wide enough for every margin that the queries add.
        constexpr float slack = 0.1f;
        btVector3 low;
        btVector3 high;
        shape.getAabb(answer.from, answer.low, answer.high);
        shape.getAabb(answer.to, low, high);
        answer.low.setMin(low);
        answer.high.setMax(high);
        answer.low -= btVector3{slack, slack, slack};
        answer.high += btVector3{slack, slack, slack};
        // A walker asks new questions in every frame; only a resting one's are worth keeping.
        constexpr std::size_t most_kept = 8;
        if (kept.size() >= most_kept) {
            kept.erase(kept.begin());
        }
        kept.push_back(std::move(answer));
    }

    /// Notes where every body is before a step, in which any of them may move or be woken and
    /// moved.
    void note_places_of_bodies() {
        places.clear();
        for (const auto& [serial, presence] : lively) {
            if (presence->body) {
                const btBroadphaseProxy& bounds = *presence->simulated->getBroadphaseHandle();
                places.push_back({presence, bounds.m_aabbMin, bounds.m_aabbMax,
                                  presence->simulated->getWorldTransform()});
            }
        }
    }

    /// Only a body whose box met an answer's before the step, or meets it after, can have changed
    /// that answer.
    void forget_answers_near_moved_bodies() {
        for (const BodyPlace& place : places) {
            const btCollisionObject& simulated = *place.presence->simulated;
            const btBroadphaseProxy& bounds = *simulated.getBroadphaseHandle();
            if (bounds.m_aabbMin != place.low || bounds.m_aabbMax != place.high ||
                !(simulated.getWorldTransform() == place.pose)) {
                forget_answers_near(place.presence->solid, place.low, place.high);
                forget_answers_near(place.presence->solid, bounds.m_aabbMin, bounds.m_aabbMax);
            }
        }
        places.clear();
    }

    /// Whether a body is awake, and so may move in a step.
    bool stirs() const {
        return std::ranges::any_of(lively, [](const auto& entry) {
            return entry.second->body && entry.second->simulated->isActive();
        });
    }

    static void lead_object(Presence& one) {
        const btTransform& pose = one.simulated->getWorldTransform();
        const btQuaternion turn = pose.getRotation();
        Object& object = one.solid.object();
        object.set_world_rotation({turn.w(), turn.x(), turn.y(), turn.z()});
        object.set_world_position(from_bullet(pose.getOrigin()) + object.world_position() -
                                  object.to_world(one.solid.centre));
        one.agreed = object.world_matrix();
    }

    void note_visitors(Presence& trigger, std::vector<Notice>& notices) {
        const auto visits = [&](const Solid& other) {
            return other.travels() && meet(trigger.solid, other);
        };
        const std::vector<Ref<Solid>> before = std::exchange(trigger.company, {});
        if (may_meet(*trigger.simulated, travellers)) {
            for (const auto& [serial, visitor] : overlaps(*trigger.simulated, visits).solids) {
                trigger.company.emplace_back(visitor);
                notices.push_back({trigger.solid, "OnTriggerStay", visitor});
            }
        }
        for (const Ref<Solid>& visitor : before) {
            if (!holds(trigger.company, visitor)) {
                notices.push_back({trigger.solid, "OnTriggerExit", visitor});
            }
        }
    }

    void note_contacts(std::vector<Notice>& notices) {
        const auto note = [&](Solid& solid, Solid& other, bool touching) {
            std::vector<Ref<Solid>>& company = presence(solid).company;
            if (!touching) {
                std::erase(company, Ref<Solid>{other});
            } else if (!holds(company, other)) {
                company.emplace_back(other);
                notices.push_back({solid, "OnContact", other});
            }
        };
        for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
            const btPersistentManifold& pair = *dispatcher.getManifoldByIndexInternal(index);
            note(solid_of(pair.getBody0()), solid_of(pair.getBody1()), pair.getNumContacts() > 0);
            note(solid_of(pair.getBody1()), solid_of(pair.getBody0()), pair.getNumContacts() > 0);
        }
    }

    /// By serial, so that every walk takes the same course.
    std::map<std::uint64_t, Presence> presences;
    /// The bodies and the triggers, which have something to do in every frame, by serial too and
    /// side by side.
    std::vector<std::pair<std::uint64_t, Presence*>> lively;
    /// The bodies, and those and the characters, the only solids that can wake or visit.
    std::vector<Presence*> bodies;
    std::vector<Presence*> travellers;
    /// The kinds of the solids added, so that the other components of a moved object need no
    /// looking up.
    std::vector<const ComponentType*> kinds;
    /// The asked questions' answers, the oldest first.
    std::vector<KeptAnswer> kept;
    /// The bodies' places before the step that is being taken.
    std::vector<BodyPlace> places;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Physics::Physics(Engine& engine) : engine_(engine) {}

Physics::~Physics() = default;

void Physics::add(Solid& solid) {
    const int layer = solid.object().layer();
    if (!LayerMask{}.has(layer)) {
        fail("a solid cannot be on layer {}", layer);
    }
    if (!simulation_) {
        simulation_ = std::make_unique<Simulation>();
    }
    solid.object().watch_moves();
    simulation_->kept.clear();
    const auto [entry, is_new] = simulation_->presences.try_emplace(solid.serial(), solid);
    Presence& added = entry->second;
    solid.presence_ = &added;
    if (added.body || solid.trigger) {
        auto& lively = simulation_->lively;
        const auto place = std::ranges::lower_bound(lively, solid.serial(), {},
                                                    &std::pair<std::uint64_t, Presence*>::first);
        if (place == lively.end() || place->first != solid.serial()) {
            lively.insert(place, {solid.serial(), &added});
        }
    }
    if (std::ranges::find(simulation_->kinds, &solid.type()) == simulation_->kinds.end()) {
        simulation_->kinds.push_back(&solid.type());
    }
    if (added.body && is_new) {
        simulation_->bodies.push_back(&added);
    }
    if (solid.travels() && is_new) {
        simulation_->travellers.push_back(&added);
    }
    if (added.body) {
        // A body that would pass its own width in one step is swept there instead.
        const Vec3 size = solid.size * solid.object().world_scale();
        const float thickness = std::min({size.x, size.y, size.z});
        added.simulated->setCcdMotionThreshold(thickness);
        added.simulated->setCcdSweptSphereRadius(thickness / 4);
    }
    simulation_->world.addRigidBody(added.simulated.get(), static_cast<int>(1u << layer),
                                    solid.trigger ? 0 : static_cast<int>(solid.meets.bits));
    if (added.body && added.body->asleep) {
        // As if it had come to rest: it takes no steps until it is pushed, something it touches
        // moves (`wake_neighbours`), or an awake body comes to touch it.
        added.simulated->setActivationState(ISLAND_SLEEPING);
    }
}

void Physics::remove(const Solid& solid) {
    if (!simulation_ || !simulation_->presences.contains(solid.serial())) {
        return;
    }
    Presence& leaving = simulation_->presence(solid);
    simulation_->wake_neighbours(leaving);
    simulation_->kept.clear();
    simulation_->world.forget_foreseen_contacts(*leaving.simulated);
    simulation_->world.removeRigidBody(leaving.simulated.get());
    std::erase_if(simulation_->lively,
                  [&](const auto& entry) { return entry.first == solid.serial(); });
    std::erase(simulation_->bodies, &leaving);
    std::erase(simulation_->travellers, &leaving);
    simulation_->presences.erase(solid.serial());
    solid.presence_ = nullptr;
    if (simulation_->presences.empty()) {
        simulation_.reset();
    }
}

void Physics::advance() {
    // Most solids never move, so only those whose objects have moved are brought up to date.
    engine_.world().take_moved(moved_);
    if (!simulation_) {
        return;
    }
    for (const Ref<Object>& object : moved_) {
        if (!object) {
            continue;
        }
        for (const Component* component : object->components()) {
            if (std::ranges::find(simulation_->kinds, &component->type()) ==
                simulation_->kinds.end()) {
                continue;
            }
            // Of a kind of solid, so a solid.
            if (Presence* found = Simulation::held(static_cast<const Solid&>(*component))) {
                simulation_->follow_object(*found);
            }
        }
    }
    std::vector<Notice> notices;
    // Only awake bodies move in a step, and a sleeper wakes only when it is pushed or something
    // near it has moved (`wake_neighbours`). With every body asleep, a step would only bring the
    // pairs of neighbours up to date, so that is all that is done, in the same order.
    const bool stirs = simulation_->stirs();
    if (stirs) {
        simulation_->note_places_of_bodies();
    }
    const float steps = std::ceil(engine_.frame_time() / longest_step_seconds);
    for (int step = 0; step < steps; ++step) {
        if (stirs) {
            simulation_->world.stepSimulation(engine_.frame_time() / steps, 0);
        } else {
            simulation_->world.computeOverlappingPairs();
        }
        simulation_->note_contacts(notices);
    }
    simulation_->forget_answers_near_moved_bodies();
    for (const auto& [serial, presence] : simulation_->lively) {
        if (presence->body && presence->simulated->isActive()) {
            Simulation::lead_object(*presence);
        }
        if (presence->solid.trigger) {
            simulation_->note_visitors(*presence, notices);
        }
    }
    for (const Notice& notice : notices) {
        if (notice.about) {
            notice.to->object().send(notice.message, notice.about);
        }
    }
}

void Physics::follow_object(const Solid& solid) {
    simulation_->follow_object(simulation_->presence(solid));
}

void Physics::push(const RigidBody& body, Vec3 impulse, Vec3 point) {
    if (body.is_active()) {
        follow_object(body);
        btRigidBody& simulated = *simulation_->presence(body).simulated;
        simulated.activate();
        simulated.applyImpulse(to_bullet(impulse),
                               to_bullet(point) - simulated.getCenterOfMassPosition());
    }
}

std::optional<SolidHit> Physics::cast_ray(const Ray& ray, float length, LayerMask layers) const {
    const btVector3 from = to_bullet(ray.origin);
    const btVector3 to = to_bullet(ray.at(length));
    if (!simulation_ || from == to) {
        return std::nullopt;
    }
    Filtered<btCollisionWorld::ClosestRayResultCallback> first{from, to};
    first.accepts = [&](const Solid& solid) { return layers.has(solid.object().layer()); };
    simulation_->world.rayTest(from, to, first);
    if (!first.hasHit()) {
        return std::nullopt;
    }
    return SolidHit{&solid_of(first.m_collisionObject), from_bullet(first.m_hitPointWorld),
                    from_bullet(first.m_hitNormalWorld), first.m_closestHitFraction * length};
}

std::vector<Solid*> Physics::overlap_sphere(Vec3 centre, float radius, LayerMask layers) const {
    std::vector<Solid*> solids;
    if (simulation_) {
        btSphereShape sphere{radius};
        btCollisionObject probe;
        probe.setCollisionShape(&sphere);
        probe.getWorldTransform().setOrigin(to_bullet(centre));
        const auto listed = [&](const Solid& solid) { return layers.has(solid.object().layer()); };
        for (const auto& [serial, solid] : simulation_->overlaps(probe, listed).solids) {
            solids.push_back(solid);
        }
    }
    return solids;
}

std::optional<SolidHit> Physics::sweep(const Solid& solid, const Ray& ray, float length) const {
    btTransform from = pose_of(solid);
    from.getOrigin() += to_bullet(ray.origin - solid.object().world_position());
    btTransform to = from;
    to.getOrigin() += to_bullet(ray.direction * length);
    if (from == to) {
        return std::nullopt;
    }
    if (const KeptAnswer* kept = simulation_->kept_answer(solid, from, to, false)) {
        return kept->hit;
    }
    const btConvexShape& shape = *simulation_->presence(solid).shape;
    FirstAhead first{from.getOrigin(), to.getOrigin()};
    first.accepts = [&](const Solid& other) { return meet(solid, other); };
    simulation_->world.convexSweepTest(&shape, from, to, first);
    KeptAnswer answer{.asker = &solid, .from = from, .to = to, .frees = false};
    if (first.hasHit()) {
        answer.hit =
            SolidHit{&solid_of(first.m_hitCollisionObject), from_bullet(first.m_hitPointWorld),
                     from_bullet(first.m_hitNormalWorld), first.m_closestHitFraction * length};
    }
    const std::optional<SolidHit> hit = answer.hit;
    simulation_->keep(std::move(answer), shape);
    return hit;
}

Vec3 Physics::way_out(const Solid& solid) {
    follow_object(solid);
    // A capsule at rest asks this in every frame, and the answer changes only when it or
    // something near it moves.
    const Presence& asker = simulation_->presence(solid);
    const btTransform& pose = asker.simulated->getWorldTransform();
    if (const KeptAnswer* kept = simulation_->kept_answer(solid, pose, pose, true)) {
        return kept->way_out;
    }
    const auto is_fixed = [&](const Solid& other) {
        return !other.travels() && meet(solid, other);
    };
    const Vec3 way = simulation_->overlaps(*asker.simulated, is_fixed).way_out;
    simulation_->keep({.asker = &solid, .from = pose, .to = pose, .frees = true, .way_out = way},
                      *asker.shape);
    return way;
}

}  // namespace platform
