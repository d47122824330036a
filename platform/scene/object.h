#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/value.h"

namespace platform {

class Component;
class Engine;
class World;

/// What `Object::find` has learnt of a component's class, as one of the answers below: whether
/// it is of the class that has this slot (see `new_cast_slot`). Null for a slot beyond those kept.
std::atomic<signed char>* known_cast(const Component& component, int slot);
/// A slot for one more class that `find` looks for.
int new_cast_slot();

namespace cast_answer {
constexpr signed char unknown = 0, is_not = 1, is = 2;
}

/// A named place in a scene's tree. It has a pose and carries components.
class Object final : public Entity {
public:
    static constexpr int inherited_layer = -1;

    Engine& engine() const { return engine_; }

    const std::string& name() const { return name_; }
    void set_name(std::string name);
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag);

    /// The names from the root down, joined by "/".
    std::string path() const;

    /// Layer 0 is the canvas. An object is on its parent's layer until it is given its own.
    int layer() const;
    int own_layer() const { return layer_; }
    void set_layer(int layer);

    // Showing. A hidden object is not drawn, found or called, and nor is anything below it.

    void show() { set_shown(true); }
    void hide() { set_shown(false); }
    void set_shown(bool shown);
    /// True when this object and all those above it are shown.
    bool is_shown() const { return shown_; }
    /// This object's own switch, whatever is above it.
    bool is_shown_itself() const { return shown_itself_; }

    // The pose, relative to the parent.

    Vec3 position() const { return position_; }
    Rotation rotation() const { return rotation_; }
    Vec3 scale() const { return scale_; }
    void set_position(Vec3 position);
    void set_rotation(Rotation rotation);
    void set_scale(Vec3 scale);
    void set_scale(float scale) { set_scale(Vec3{scale}); }

    // The pose in the world, which for the canvas is in canvas pixels.

    const Matrix& world_matrix() const;
    Vec3 world_position() const { return world_matrix()[3]; }
    Rotation world_rotation() const;
    Vec3 world_scale() const;
    void set_world_position(Vec3 position);
    void set_world_rotation(Rotation rotation);
    Vec3 to_world(Vec3 local_point) const;
    Vec3 to_local(Vec3 world_point) const;
    /// From now on its world's `take_moved` lists it after each change of its pose in the world,
    /// its own or an ancestor's.
    void watch_moves();

    // The tree.

    Object* parent() const { return parent_; }
    Object& root();
    const std::vector<Object*>& children() const { return children_; }
    Object& child(int index) const;
    /// The nearest object of that name at any depth below, shown or not; null when there is none.
    Object* find_below(std::string_view name) const;
    bool is_within(const Object& ancestor) const;

    /// Becomes the last child of `parent` (a root when null) and keeps its local pose.
    void set_parent(Object* parent);
    /// As `set_parent`, but stays where it is in the world.
    void set_parent_in_place(Object* parent);
    Object& add_child(std::string name);

    // Copies are deep, take the original as it stands and are named "...(Clone)". When the copy
    // lands shown (the original is shown itself, and the parent is shown or there is none), its
    // components are created before the call returns.

    /// A copy under `parent` (a root when null) with the original's local pose.
    Object& copy(Object* parent = nullptr) const;
    /// A copy as a root, at a place in the world.
    Object& copy_at(Vec3 position, Rotation rotation = {1, 0, 0, 0}) const;

    /// Destroys this object and all below it at the end of the frame, or of a later one.
    void destroy(float after_seconds = 0);
    /// Lets the whole tree that this object is in survive scene loads.
    void keep_across_scenes();
    bool is_persistent() const;

    // Components. The `find` forms give null, and `get` a failure, when there is none.

    const std::vector<Component*>& components() const { return components_; }

    /// The answer of a `dynamic_cast`, which is kept for each class of component, since a search
    /// mostly meets components of other classes and a cast reads much of the class's description.
    template <class T>
    T* find() const {
        static const int slot = new_cast_slot();
        for (Component* component : components_) {
            std::atomic<signed char>* known = known_cast(*component, slot);
            const signed char answer =
                known ? known->load(std::memory_order_relaxed) : cast_answer::unknown;
            if (answer == cast_answer::is_not) {
                continue;
            }
            if constexpr (std::is_base_of_v<Component, T>) {
                if (answer == cast_answer::is) {
                    return static_cast<T*>(component);
                }
            }
            auto* found = dynamic_cast<T*>(component);
            if (known) {
                known->store(found ? cast_answer::is : cast_answer::is_not,
                             std::memory_order_relaxed);
            }
            if (found) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T& get() const {
        return required(find<T>());
    }

    /// On this object and all below it, shown or not, in hierarchy order.
    template <class T>
    std::vector<T*> find_all() const {
        std::vector<T*> found;
        visit([&](const Object& object) {
            for (Component* component : object.components_) {
                if (auto* match = dynamic_cast<T*>(component)) {
                    found.push_back(match);
                }
            }
        });
        return found;
    }

    /// The first on this object or below it.
    template <class T>
    T* find_downward() const {
        T* found = find<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
            found = (*child)->find_downward<T>();
        }
        return found;
    }

    /// The same, failing when there is none.
    template <class T>
    T& get_downward() const {
        return required(find_downward<T>());
    }

    template <class T>
    T& add() {
        return static_cast<T&>(add(typeid(T)));
    }

    /// Calls `visitor` for this object and all below it. It must not change the tree.
    template <class Visitor>
    void visit(Visitor&& visitor) const {
        visitor(const_cast<Object&>(*this));
        for (const Object* child : children_) {
            child->visit(visitor);
        }
    }

    // Named messages reach the declared handlers and routines of shown objects. None need exist.

    void send(std::string_view message, const Value& argument = {});
    void send_upward(std::string_view message, const Value& argument = {});
    void send_downward(std::string_view message, const Value& argument = {});

private:
    friend class World;

    explicit Object(Engine& engine) : engine_(engine) {}
    Component& add(const std::type_info& type);
    [[noreturn]] void fail_missing(const std::type_info& type) const;
    /// What a search found, failing with this object's path when it found nothing.
    template <class T>
    T& required(T* found) const {
        if (found == nullptr) {
            fail_missing(typeid(T));
        }
        return *found;
    }
    void forget_world_matrix();
    /// Whether a pose that is set as it was can be left as it is.
    bool keeps(const void* old_value, const void* new_value, std::size_t size);
    void note_watched_below();

    Engine& engine_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<Component*> components_;
    bool shown_itself_ = true;
    bool shown_ = false;
    bool in_scene_ = false;  // of a root: false for a template, and until its scene begins
    bool persistent_ = false;
    mutable bool world_matrix_known_ = false;
    bool watched_ = false;
    /// Whether an object below it is, or has been, watched.
    bool watched_below_ = false;
    int layer_ = inherited_layer;
    Vec3 position_{0};
    Rotation rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
    mutable Matrix world_matrix_{1};
    /// Rises each time the world matrix is worked out, for the children to notice.
    mutable std::uint64_t world_version_ = 0;
    /// The parent's version that the world matrix was worked out from.
    mutable std::uint64_t parent_version_ = 0;
    /// The world's count of unchecked matrices when the matrix was last found good.
    mutable std::uint64_t checked_at_ = 0;
    std::string name_;
    std::string tag_;
};

}  // namespace platform
