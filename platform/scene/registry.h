#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

class CopyMap;
class FieldSource;

/// A declared field of a component class.
class Field {
public:
    explicit Field(std::string_view name) : name_(name) {}
    virtual ~Field() = default;

    std::string_view name() const { return name_; }
    virtual Value read(const Component& component) const = 0;
    virtual void parse(Component& component, std::string_view text,
                       const FieldSource& source) const = 0;
    virtual void copy(const Component& from, Component& to, const CopyMap& map) const = 0;

    /// Writes the field of a live component from a text, as tools do.
    void write(Component& component, std::string_view text) const;

private:
    std::string_view name_;
};

/// A declared handler or routine of a component class.
class Method {
public:
    explicit Method(std::string_view name) : name_(name) {}
    virtual ~Method() = default;

    std::string_view name() const { return name_; }
    /// Runs a handler or starts a routine. One that takes no argument ignores it.
    virtual void call(Component& component, const Value& argument) const = 0;

protected:
    void start(Component& owner, Routine routine) const;

private:
    std::string_view name_;
};

/// All that is declared of one component class.
class ComponentType {
public:
    using Factory = Component* (*)();

    ComponentType(const std::type_info& identity, Factory factory);
    ~ComponentType();

    const std::string& name() const { return name_; }
    const std::type_info& identity() const { return identity_; }
    std::unique_ptr<Component> make() const;

    const std::vector<const Field*>& fields() const { return fields_; }
    const Method* find_method(std::string_view name) const;

    // An unknown name is a failure.
    const Field& field(std::string_view name) const;
    const Method& method(std::string_view name) const;

    // The type takes these over. Plain pointers keep `describe` functions quick to compile.
    void adopt(const Field* field);
    void adopt(const Method* method);

    /// Whether its class is the one of a slot of `Object::find`. Null beyond the slots kept.
    std::atomic<signed char>* cast_known(int slot) const {
        return slot < kept_casts ? &casts_[slot] : nullptr;
    }

    /// A member's name beside it, in order of names, so that a look-up every frame is a short
    /// search through one block of memory. Of two members of one name, the first declared.
    template <class Member>
    struct Named {
        std::string_view name;
        const Member* member;
    };

private:
    std::string name_;
    const std::type_info& identity_;
    Factory factory_;
    /// In order of declaration.
    std::vector<const Field*> fields_;
    std::vector<const Method*> methods_;
    std::vector<Named<Field>> fields_by_name_;
    std::vector<Named<Method>> methods_by_name_;
    static constexpr int kept_casts = 128;
    /// Each starts unknown.
    mutable std::array<std::atomic<signed char>, kept_casts> casts_{};
};

/// What `describe` is handed; `platform/scene/describe.h` has the ways to fill it.
template <class T>
class Description {
public:
    using Self = T;

    explicit Description(ComponentType& type) : type_(type) {}
    /// Lets a class pass its description on to its base's `describe`.
    template <std::derived_from<T> Derived>
    Description(Description<Derived> derived) : type_(derived.type()) {}

    ComponentType& type() const { return type_; }

private:
    ComponentType& type_;
};

/// The component classes that scenes may name. Filled once, it serves any number of engines.
class Registry {
public:
    template <class... Classes>
    void add() {
        (add_one<Classes>(), ...);
    }

    /// For declaring more of a class that has been added, such as routines defined in another
    /// folder.
    template <class T>
    Description<T> description() {
        return Description<T>{const_cast<ComponentType&>(get(typeid(T)))};
    }

    const std::vector<std::unique_ptr<ComponentType>>& types() const { return types_; }
    const ComponentType* find(std::string_view name) const;

    // An unknown class is a failure.
    const ComponentType& get(std::string_view name) const;
    const ComponentType& get(const std::type_info& identity) const;

private:
    template <class T>
    void add_one() {
        T::describe(Description<T>{add_type(typeid(T), []() -> Component* { return new T(); })});
    }
    ComponentType& add_type(const std::type_info& identity, ComponentType::Factory factory);

    std::vector<std::unique_ptr<ComponentType>> types_;  // sorted by name
};

}  // namespace platform
