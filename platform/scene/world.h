#pragma once

#include <deque>
#include <vector>

#include "platform/scene/frame_calls.h"
#include "platform/scene/object_index.h"

namespace platform {

/// Owns every object and component of an engine and takes them through their lives. Game code
/// reaches it through `Object` and `Engine`. Nothing is freed before the end of a frame, so a plain
/// pointer or reference is good for the call in which it was got.
class World {
public:
    explicit World(Engine& engine) : engine_(engine) {}

    // Making. What is made is in no scene, and so inert, until it is placed.

    /// The last child of `parent` when there is one, which must itself be in no scene.
    Object& make_object(std::string name, Object* parent = nullptr);
    Component& make_component(Object& object, const ComponentType& type);
    Object& duplicate(const Object& original);

    /// Puts the objects last under `parent`, or among the scene's roots when that is null.
    void place(const std::vector<Object*>& objects, Object* parent);
    void rename(Object& object, std::string name);
    void retag(Object& object, std::string tag);
    void keep(Object& root);

    /// Brings these trees in line with their switches: all flags first, then the components' calls.
    void update_shown(const std::vector<Object*>& trees);
    void update_activity(Component& component);

    void destroy_later(Entity& entity, float after_seconds);
    void destroy_due();
    /// At once, so not while one of the tree's components may be running.
    void destroy(Object& object);
    /// Every root that is not persistent.
    void destroy_scene();
    void destroy_everything();

    const std::vector<Object*>& roots() const { return roots_; }
    const ObjectIndex& names() const { return names_; }
    const ObjectIndex& tags() const { return tags_; }
    FrameCalls& calls() { return calls_; }

    /// Objects in the scene, shown or not; templates do not count.
    std::size_t object_count() const;

    /// Rises whenever something is shown, hidden, enabled, disabled, moved in the tree or
    /// destroyed, so that a walk of the tree can be kept until then.
    std::uint64_t revision() const { return revision_; }
    void note_change() { ++revision_; }

    /// Fills `moved` with the watched objects that have moved since the last call, some perhaps
    /// more than once. The two lists trade places, so that neither is made anew in every frame.
    void take_moved(std::vector<Ref<Object>>& moved) {
        moved.clear();
        moved.swap(moved_);
    }
    void note_move(Object& object);

    /// Rises whenever an object moves and leaves the world matrices below it to be checked
    /// against their parents' when next asked for (see `Object::world_matrix`).
    std::uint64_t unchecked_matrices() const { return unchecked_matrices_; }
    void note_unchecked_matrices() { ++unchecked_matrices_; }

private:
    struct Doom {
        AnyRef entity;
        double time;
    };

    void adopt(Entity* entity);
    void free(Entity& entity);
    void detach(Object& object);
    void mark_shown(Object& object, std::vector<Component*>& affected);
    void end_life(Component& component);
    void destroy(Component& component);

    Engine& engine_;
    std::deque<Slot> slots_;
    std::vector<Slot*> free_slots_;
    std::vector<Object*> roots_;
    ObjectIndex names_;
    ObjectIndex tags_;
    FrameCalls calls_;
    std::vector<Doom> doomed_;
    std::vector<Ref<Object>> moved_;
    std::uint64_t last_serial_ = 0;
    std::uint64_t revision_ = 0;
    std::uint64_t unchecked_matrices_ = 1;
    int creation_depth_ = 0;  // how many showings are under way, one within another
    /// Copies were found to bring copies without end: every copy is refused until the outermost
    /// showing is over, so that the ones that made them stop too.
    bool runaway_ = false;
};

}  // namespace platform
