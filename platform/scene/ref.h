#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>

namespace platform {

class Entity;

/// Where an entity lives. The generation rises when it is destroyed, which ends its references.
struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
};

/// What a `Ref` can refer to: an object or a component.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    /// Rises in order of making, which within a scene is the order of its file.
    std::uint64_t serial() const { return serial_; }

private:
    friend class AnyRef;
    friend class World;
    Slot* slot_ = nullptr;
    std::uint64_t serial_ = 0;
};

/// A reference to an entity of any type. It must not outlive its engine.
class AnyRef {
public:
    AnyRef() = default;
    explicit AnyRef(const Entity* entity)
        : slot_(entity ? entity->slot_ : nullptr), generation_(slot_ ? slot_->generation : 0) {}

    /// Null when unset or destroyed.
    Entity* entity() const {
        return slot_ && slot_->generation == generation_ ? slot_->entity : nullptr;
    }
    bool is_destroyed() const { return slot_ && slot_->generation != generation_; }
    explicit operator bool() const { return entity() != nullptr; }
    friend bool operator==(const AnyRef& a, const AnyRef& b) { return a.entity() == b.entity(); }

protected:
    [[noreturn]] void fail_use(const std::type_info& type) const;

private:
    Slot* slot_ = nullptr;
    std::uint32_t generation_ = 0;
};

/// A reference to an object or a component. Using one that is unset or destroyed is a failure.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(T* target) : AnyRef(target) {}
    Ref(T& target) : AnyRef(&target) {}
    template <class Derived>
    requires std::derived_from<Derived, T> Ref(const Ref<Derived>& other) : AnyRef(other) {}

    /// Null when unset or destroyed.
    T* get() const { return static_cast<T*>(entity()); }

    T* operator->() const {
        T* target = get();
        if (target == nullptr) {
            fail_use(typeid(T));
        }
        return target;
    }
    T& operator*() const { return *operator->(); }
};

}  // namespace platform
