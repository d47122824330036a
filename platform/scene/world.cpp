/*
 * Creates, copies, shows, hides and destroys the objects and components of an engine. Each entity
 * sits in a slot that is used again after its death. Making only links things together; `place`
 * puts trees into the scene, and `update_shown` then settles all flags before `update_activity`
 * makes the components' calls. Destruction runs those calls in reverse spirit, hiding first and
 * freeing last, so that handlers meet only entities that still exist.
 */
#include "platform/scene/world.h"

#include <algorithm>

#include "platform/failure.h"
#include "platform/scene/engine.h"
#include "platform/scene/fields.h"
#include "platform/scene/registry.h"

namespace platform {

namespace {

/// Each original of a copy beside its counterpart. A copy is of a few entities, so a flat list
/// costs less than a hash table, and once all are in it is sorted to be searched.
class Counterparts : public CopyMap {
public:
    void add(const Entity& original, Entity& copy) { copies_.emplace_back(&original, &copy); }

    /// Makes the later look-ups a binary search. Nothing is added after it.
    void seal() {
        // Orders by the address of the original, which is what `of` searches for.
        std::ranges::sort(copies_, std::less{}, &Pair::first);
        sealed_ = true;
    }

    // The cast back to T holds because `duplicate` pairs an object with an object and a component
    // with one made from the same type.
    template <class T>
    T* of(const T* original) const {
        const Entity* key = original;
        if (sealed_) {
            const auto found = std::ranges::lower_bound(copies_, key, std::less{}, &Pair::first);
            return found == copies_.end() || found->first != key ? nullptr
                                                                 : static_cast<T*>(found->second);
        }
        // While the tree is being copied, the one asked for is mostly the latest.
        for (auto pair = copies_.rbegin(); pair != copies_.rend(); ++pair) {
            if (pair->first == key) {
                return static_cast<T*>(pair->second);
            }
        }
        return nullptr;
    }

    // A reference to something outside the copied tree has no counterpart and stays as it is.
    void redirect(AnyRef& reference) const override {
        if (const Entity* copy = of(reference.entity())) {
            reference = AnyRef{copy};
        }
    }

private:
    using Pair = std::pair<const Entity*, Entity*>;

    std::vector<Pair> copies_;
    bool sealed_ = false;
};

}  // namespace

// Slots live in a deque, so adding one leaves the pointers to the others valid. Serials only rise
// and are not used again, unlike slots.
void World::adopt(Entity* entity) {
    if (free_slots_.empty()) {
        free_slots_.push_back(&slots_.emplace_back());
    }
    entity->slot_ = free_slots_.back();
    entity->slot_->entity = entity;
    entity->serial_ = ++last_serial_;
    free_slots_.pop_back();
}

// The slot is emptied before the delete and its generation goes up, say from 4 to 5, which tells
// its next use from this one.
void World::free(Entity& entity) {
    Slot* slot = entity.slot_;
    *slot = {nullptr, slot->generation + 1};
    free_slots_.push_back(slot);
    delete &entity;
    note_change();
}

Object& World::make_object(std::string name, Object* parent) {
    auto* object = new Object(engine_);
    adopt(object);
    rename(*object, std::move(name));
    if (parent != nullptr) {
        object->parent_ = parent;
        parent->children_.push_back(object);
    }
    return *object;
}

// Ownership passes from the unique_ptr to the world, and `free` deletes the component. Its
// constructor runs before the object and type are set, so it can't rely on them.
Component& World::make_component(Object& object, const ComponentType& type) {
    Component* component = type.make().release();
    adopt(component);
    component->object_ = &object;
    component->type_ = &type;
    object.components_.push_back(component);
    return *component;
}

void World::note_move(Object& object) {
    moved_.emplace_back(object);
}

Object& World::duplicate(const Object& original) {
    constexpr int deepest_creation = 32;
    // The depth counts showings nested in one another, as when an on_create makes a copy whose own
    // on_create makes another. A depth of 32 passes and 33 fails.
    if (creation_depth_ > deepest_creation || (runaway_ && creation_depth_ > 0)) {
        runaway_ = true;
        fail("copies of \"{}\" bring copies without end", original.name_);
    }
    Counterparts copies;
    // The first pass makes every object and component, and the second copies the fields, so that a
    // field can refer to any part of the tree, even one made after its owner. `visit` must reach a
    // parent before its children, since the new parent is looked up here. The original's own
    // parent is not among the copies, so the copied root gets none.
    original.visit([&](const Object& from) {
        Object& to = make_object(&from == &original ? from.name_ + "(Clone)" : from.name_,
                                 copies.of(from.parent_));
        copies.add(from, to);
        retag(to, from.tag_);
        to.shown_itself_ = from.shown_itself_;
        to.layer_ = from.layer_;
        to.position_ = from.position_;
        to.rotation_ = from.rotation_;
        to.scale_ = from.scale_;
        for (const Component* component : from.components_) {
            copies.add(*component, make_component(to, component->type()));
        }
    });
    copies.seal();
    for (const Component* from : original.find_all<Component>()) {
        Component& to = *copies.of(from);
        // Set directly, since the copy is in no scene yet and no calls are due.
        to.enabled_ = from->enabled_;
        for (const Field* field : from->type().fields()) {
            field->copy(*from, to, copies);
        }
    }
    return *copies.of(&original);
}

void World::detach(Object& object) {
    // A template or a newly made root is in neither list, so there is nothing to erase.
    if (object.parent_ != nullptr || object.in_scene_) {
        std::erase(object.parent_ ? object.parent_->children_ : roots_, &object);
    }
    object.parent_ = nullptr;
    object.in_scene_ = false;
}

// Every object is linked before `update_shown` runs, so the components' calls see the whole group
// in place. An object already under `parent` moves to the end.
void World::place(const std::vector<Object*>& objects, Object* parent) {
    for (Object* object : objects) {
        detach(*object);
        (parent ? parent->children_ : roots_).push_back(object);
        object->parent_ = parent;
        if (parent != nullptr && (object->watched_ || object->watched_below_)) {
            parent->note_watched_below();
        }
        object->in_scene_ = parent == nullptr;
        // Only a root can be persistent; going under a parent ends it for good, even if the object
        // becomes a root again.
        object->persistent_ = object->persistent_ && parent == nullptr;
        object->forget_world_matrix();
    }
    update_shown(objects);
}

void World::rename(Object& object, std::string name) {
    // Must come before the name changes, as the index is looked up by the old name.
    names_.remove(object.name_, object);
    object.name_ = std::move(name);
    names_.add(object.name_, object);
}

void World::retag(Object& object, std::string tag) {
    tags_.remove(object.tag_, object);
    object.tag_ = std::move(tag);
    tags_.add(object.tag_, object);
}

void World::keep(Object& root) {
    root.persistent_ = true;
    calls_.note_order_change();
}

void World::mark_shown(Object& object, std::vector<Component*>& affected) {
    const bool shown =
        object.shown_itself_ && (object.parent_ ? object.parent_->shown_ : object.in_scene_);
    // What lies below depends on this object only through `shown_`, so if that stays the same, the
    // subtree needs no visit.
    if (std::exchange(object.shown_, shown) == shown) {
        return;
    }
    // Components are added before those of the children, so a parent's calls come first.
    affected.insert(affected.end(), object.components_.begin(), object.components_.end());
    for (Object* child : object.children_) {
        mark_shown(*child, affected);
    }
}

void World::update_shown(const std::vector<Object*>& trees) {
    note_change();
    std::vector<Component*> affected;
    for (Object* tree : trees) {
        mark_shown(*tree, affected);
    }
    ++creation_depth_;
    for (Component* component : affected) {
        update_activity(*component);
    }
    // Back at the outermost showing, copying is allowed again.
    if (--creation_depth_ == 0) {
        runaway_ = false;
    }
}

void World::update_activity(Component& component) {
    note_change();
    // Hiding stops routines, but disabling a component that is still shown does not do so here.
    // The first showing brings on_create even to a disabled component.
    if (!component.is_shown()) {
        component.stop_all_routines();
    } else if (!std::exchange(component.created_, true)) {
        engine_.guard(&component, "on_create", [&] { component.on_create(); });
    }

    // Worked out after on_create, which may have hidden or disabled the component. Both flags are
    // set before the handlers run, so a nested update does not repeat a call.
    const bool active = component.enabled_ && component.is_shown();
    if (std::exchange(component.active_, active) == active) {
        return;
    }
    if (!active) {
        engine_.guard(&component, "on_disable", [&] { component.on_disable(); });
        return;
    }
    if (!component.started_) {
        calls_.expect_start(component);
    }
    engine_.guard(&component, "on_enable", [&] { component.on_enable(); });
}

void World::destroy_later(Entity& entity, float after_seconds) {
    // Held as a reference that goes null if the entity dies earlier, for instance along with its
    // parent.
    doomed_.push_back({AnyRef{&entity}, engine_.time() + after_seconds});
}

void World::destroy_due() {
    // By index, since a destruction may ask for others.
    for (std::size_t index = 0; index < doomed_.size(); ++index) {
        // Read afresh by index, as a handler may add requests and make the vector reallocate. A
        // request without delay made during this loop is carried out in the same loop.
        Entity* entity = doomed_[index].entity.entity();
        if (entity == nullptr || doomed_[index].time > engine_.time()) {
            continue;
        }
        if (auto* object = dynamic_cast<Object*>(entity)) {
            destroy(*object);
        } else {
            destroy(static_cast<Component&>(*entity));
        }
    }
    std::erase_if(doomed_, [](const Doom& doom) { return !doom.entity; });
}

void World::end_life(Component& component) {
    // A component that was never shown had no on_create and so gets no on_destroy.
    if (component.created_) {
        engine_.guard(&component, "on_destroy", [&] { component.on_destroy(); });
    }
    component.stop_all_routines();
}

void World::destroy(Component& component) {
    component.set_enabled(false);
    end_life(component);
    std::erase(component.object_->components_, &component);
    free(component);
}

void World::destroy(Object& object) {
    object.hide();
    // The whole tree gets its last calls before any of it is freed, so a handler can still reach
    // the other members.
    for (Component* component : object.find_all<Component>()) {
        end_life(*component);
    }
    detach(object);
    // One of those calls may have shown it again, and nothing active may be freed.
    update_shown({&object});

    // Gathered beforehand, because `visit` walks the lists of children that are about to be freed.
    std::vector<Object*> tree;
    object.visit([&](Object& member) { tree.push_back(&member); });
    for (Object* member : tree) {
        for (Component* component : member->components_) {
            // A later handler may have started a routine here since `end_life`.
            component->stop_all_routines();
            free(*component);
        }
        names_.remove(member->name_, *member);
        tags_.remove(member->tag_, *member);
        free(*member);
    }
}

void World::destroy_scene() {
    const auto next_mortal = [&] { return std::ranges::find(roots_, false, &Object::persistent_); };
    // Searches from the start each time, since a destruction changes the roots and its handlers
    // may add more.
    for (auto root = next_mortal(); root != roots_.end(); root = next_mortal()) {
        destroy(**root);
    }
}

void World::destroy_everything() {
    destroy_scene();
    // Reaches persistent roots as well as templates and other objects in no scene. Goes by index
    // because handlers may add slots. Empty slots and components fail the cast; the latter go with
    // their object.
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        if (auto* object = dynamic_cast<Object*>(slots_[index].entity)) {
            destroy(object->root());
        }
    }
}

std::size_t World::object_count() const {
    std::size_t count = 0;
    // Walks every tree on each call, so the cost grows with the scene.
    for (const Object* root : roots_) {
        root->visit([&](const Object&) { ++count; });
    }
    return count;
}

}  // namespace platform
