/*
 * Keeps each object's pose, its place in the tree and the sending of messages to its components.
 * Setting a pose only marks the world matrix as unknown; it is worked out when next asked for, and
 * version counts tell children that their parent's has changed. Watched objects are listed with
 * the world as soon as they move. Changes of name, tag, showing and parent are handed to the
 * world.
 */
#include "platform/scene/object.h"

#include <glm/gtc/quaternion.hpp>

#include <cstring>
#include <deque>

#include "platform/failure.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/type_name.h"
#include "platform/scene/world.h"

namespace platform {

void Object::set_name(std::string name) {
    engine_.world().rename(*this, std::move(name));
}

void Object::set_tag(std::string tag) {
    engine_.world().retag(*this, std::move(tag));
}

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

int Object::layer() const {
    if (layer_ != inherited_layer) {
        return layer_;
    }
    return parent_ ? parent_->layer() : 0;
}

void Object::set_layer(int layer) {
    constexpr int layer_count = 32;
    // The lowest value let through is -1, which puts the object back on its parent's layer; -2 and
    // 32 fail.
    if (layer < inherited_layer || layer >= layer_count) {
        fail("layer {} is not from 0 to {}", layer, layer_count - 1);
    }
    layer_ = layer;
    engine_.world().note_change();
}

void Object::set_shown(bool shown) {
    if (shown != shown_itself_) {
        shown_itself_ = shown;
        engine_.world().update_shown({this});
    }
}

void Object::watch_moves() {
    watched_ = true;
    if (parent_ != nullptr) {
        parent_->note_watched_below();
    }
}

void Object::note_watched_below() {
    // Whatever is above a marked object is marked too, so the climb ends at the first marked one.
    // Without that rule forget_world_matrix would stop short of a watched object.
    for (Object* above = this; above != nullptr && !above->watched_below_; above = above->parent_) {
        above->watched_below_ = true;
    }
}

// A pose set as it was leaves the matrices as they were. The moves are listed as before: a watched
// object is listed again, and nothing below it is watched.
bool Object::keeps(const void* old_value, const void* new_value, std::size_t size) {
    // Bytes are compared, so going from 0 to -0 counts as a change.
    if (!world_matrix_known_ || watched_below_ || std::memcmp(old_value, new_value, size) != 0) {
        return false;
    }
    if (watched_) {
        engine_.world().note_move(*this);
    }
    return true;
}

void Object::set_position(Vec3 position) {
    if (keeps(&position_, &position, sizeof position)) {
        return;
    }
    position_ = position;
    forget_world_matrix();
}

void Object::set_rotation(Rotation rotation) {
    if (keeps(&rotation_, &rotation, sizeof rotation)) {
        return;
    }
    rotation_ = rotation;
    forget_world_matrix();
}

void Object::set_scale(Vec3 scale) {
    if (keeps(&scale_, &scale, sizeof scale)) {
        return;
    }
    scale_ = scale;
    forget_world_matrix();
}

// A matrix that is not known yet has been listed already, if its object is watched, since it was
// last worked out. So a watcher that works out the matrices of what it is given misses no move.
// Where nothing below is watched, the matrices below are not visited: each finds out from its
// parent's version, when next asked for, that it is out of date.
void Object::forget_world_matrix() {
    if (!std::exchange(world_matrix_known_, false)) {
        return;
    }
    if (watched_) {
        engine_.world().note_move(*this);
    }
    if (watched_below_) {
        for (Object* child : children_) {
            child->forget_world_matrix();
        }
    } else if (!children_.empty()) {
        engine_.world().note_unchecked_matrices();
    }
}

// The parent's matrix is brought up to date first, and so on up to the root, so that its version
// can be trusted in the comparison. If neither this pose nor that version has changed, the old
// matrix is kept and only marked as checked.
const Matrix& Object::world_matrix() const {
    const std::uint64_t unchecked = engine_.world().unchecked_matrices();
    if (world_matrix_known_ && checked_at_ == unchecked) {
        return world_matrix_;
    }
    const Matrix* above = parent_ ? &parent_->world_matrix() : nullptr;
    if (!world_matrix_known_ || (parent_ && parent_version_ != parent_->world_version_)) {
        Matrix local = glm::mat4_cast(rotation_);
        // Scaling the rotation's columns applies scale first, then rotation, then position.
        // Without rotation, at x 5 with scale 2, below an unscaled parent at x 10, local x 1
        // becomes 2, then 7, and 17 in the world.
        for (int axis = 0; axis < 3; ++axis) {
            local[axis] *= scale_[axis];
        }
        local[3] = {position_, 1};
        world_matrix_ = above ? *above * local : local;
        parent_version_ = parent_ ? parent_->world_version_ : 0;
        world_matrix_known_ = true;
        ++world_version_;
    }
    checked_at_ = unchecked;
    return world_matrix_;
}

Rotation Object::world_rotation() const {
    return parent_ ? parent_->world_rotation() * rotation_ : rotation_;
}

Vec3 Object::world_scale() const {
    return parent_ ? parent_->world_scale() * scale_ : scale_;
}

void Object::set_world_position(Vec3 position) {
    set_position(parent_ ? parent_->to_local(position) : position);
}

void Object::set_world_rotation(Rotation rotation) {
    set_rotation(parent_ ? glm::inverse(parent_->world_rotation()) * rotation : rotation);
}

Vec3 Object::to_world(Vec3 local_point) const {
    return world_matrix() * glm::vec4{local_point, 1};
}

namespace {

/// A flattened axis cannot be undone, so it is left as it is.
Vec3 undo_scale(Vec3 vector, Vec3 scale) {
    // Zeros in the divisor are replaced by ones: (6, 4, 5) by (2, 0, 5) is divided by (2, 1, 5)
    // and gives (3, 4, 1).
    return vector / glm::mix(scale, Vec3{1}, glm::equal(scale, Vec3{0}));
}

}  // namespace

// Undoes the poses from the root down, each in the reverse order of world_matrix: 17 less 10 is 7,
// less 5 is 2, halved is 1. No matrix is inverted, since one with a flattened axis has no inverse.
Vec3 Object::to_local(Vec3 world_point) const {
    const Vec3 in_parent = parent_ ? parent_->to_local(world_point) : world_point;
    return undo_scale(glm::inverse(rotation_) * (in_parent - position_), scale_);
}

Object& Object::root() {
    return parent_ ? parent_->root() : *this;
}

Object& Object::child(int index) const {
    if (index < 0 || index >= std::ssize(children_)) {
        fail("\"{}\" has no child {}", path(), index);
    }
    return *children_[index];
}

Object* Object::find_below(std::string_view name) const {
    // Children join the end of the queue, so one depth is searched before the next. This object
    // itself is not compared.
    std::deque<Object*> waiting{children_.begin(), children_.end()};
    for (; !waiting.empty(); waiting.pop_front()) {
        Object* next = waiting.front();
        if (next->name_ == name) {
            return next;
        }
        waiting.insert(waiting.end(), next->children_.begin(), next->children_.end());
    }
    return nullptr;
}

bool Object::is_within(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->is_within(ancestor));
}

void Object::set_parent(Object* parent) {
    // An object is within itself, so that case fails too. A loop would leave path, root and the
    // other climbs without an end.
    if (parent && parent->is_within(*this)) {
        fail("\"{}\" cannot be put below itself", path());
    }
    engine_.world().place({this}, parent);
}

void Object::set_parent_in_place(Object* parent) {
    // Read before the move, since afterwards these would follow from the new parent. A world scale
    // of 6 below a parent of scale 2 becomes a local 3.
    const Vec3 position = world_position();
    const Rotation rotation = world_rotation();
    const Vec3 scale = world_scale();
    set_parent(parent);
    set_world_position(position);
    set_world_rotation(rotation);
    set_scale(parent ? undo_scale(scale, parent->world_scale()) : scale);
}

Object& Object::add_child(std::string name) {
    Object& child = engine_.world().make_object(std::move(name));
    child.set_parent(this);
    return child;
}

Object& Object::copy(Object* parent) const {
    Object& copy = engine_.world().duplicate(*this);
    copy.set_parent(parent);
    return copy;
}

Object& Object::copy_at(Vec3 position, Rotation rotation) const {
    Object& copy = engine_.world().duplicate(*this);
    // The pose is set before the copy is placed, so that it lands where it is meant to be.
    copy.set_position(position);
    copy.set_rotation(rotation);
    copy.set_parent(nullptr);
    return copy;
}

void Object::destroy(float after_seconds) {
    engine_.world().destroy_later(*this, after_seconds);
}

void Object::keep_across_scenes() {
    engine_.world().keep(root());
}

bool Object::is_persistent() const {
    return parent_ ? parent_->is_persistent() : persistent_;
}

Component& Object::add(const std::type_info& type) {
    Component& component = engine_.world().make_component(*this, engine_.registry().get(type));
    engine_.world().update_activity(component);
    return component;
}

void Object::fail_missing(const std::type_info& type) const {
    fail("\"{}\" has no {}", path(), type_name(type));
}

// Being shown is tested again before each component, so a handler that hides this object keeps the
// message from the components after it.
void Object::send(std::string_view message, const Value& argument) {
    // By index, since a handler may add components.
    for (std::size_t index = 0; shown_ && index < components_.size(); ++index) {
        Component& component = *components_[index];
        if (const Method* method = component.type().find_method(message)) {
            engine_.guard(&component, message, [&] { method->call(component, argument); });
        }
    }
}

// A hidden object takes nothing, but the climb goes on above it. Each parent is read after the
// handlers below have run.
void Object::send_upward(std::string_view message, const Value& argument) {
    for (Object* object = this; object != nullptr; object = object->parent_) {
        object->send(message, argument);
    }
}

// Receivers are gathered first, because visit does not allow the tree to change and a handler may
// change it. Objects added meanwhile get nothing, and send skips those hidden by then.
void Object::send_downward(std::string_view message, const Value& argument) {
    std::vector<Object*> receivers;
    visit([&](Object& object) { receivers.push_back(&object); });
    for (Object* receiver : receivers) {
        receiver->send(message, argument);
    }
}

}  // namespace platform
