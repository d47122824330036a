// The driver's ways to the declared fields and handlers of live components.

#include "platform/failure.h"
#include "platform/scene/registry.h"
#include "playtest/driver.h"

#include <algorithm>

namespace playtest {

using namespace platform;

namespace {

/// "Class.Member", taken apart.
struct Member {
    const ComponentType& type;
    // A view into the caller's text, which has to outlive this.
    std::string_view name;
};

// Splits at the first dot, so "A.B.C" gives the class "A" and the member "B.C". The member's name
// is not looked up here.
Member parse_member(const Engine& engine, std::string_view text) {
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        fail("\"{}\" is not like \"Class.Member\"", text);
    }
    return {engine.registry().get(text.substr(0, dot)), text.substr(dot + 1)};
}

// Finds components of exactly this class, since types are compared by address and a derived class
// does not match. `shown` picks either the shown or the hidden ones, never both. They come in
// hierarchy order, with those on persistent objects moved to the end.
std::vector<Component*> instances(const Engine& engine, const ComponentType& type, bool shown) {
    std::vector<Component*> found;
    for (const Object* root : engine.roots()) {
        root->visit([&](const Object& object) {
            for (Component* component : object.components()) {
                if (&component->type() == &type && object.is_shown() == shown) {
                    found.push_back(component);
                }
            }
        });
    }
    // The battle has a `VFX` of its own, which the persistent one must not hide.
    std::ranges::stable_partition(
        found, [](const Component* component) { return !component->object().is_persistent(); });
    return found;
}

// Prefers a shown instance and turns to the hidden ones only when there is none.
Component& any_instance(const Engine& engine, const ComponentType& type) {
    for (const bool shown : {true, false}) {
        if (const auto found = instances(engine, type, shown); !found.empty()) {
            return *found.front();
        }
    }
    fail("there is no {}", type.name());
}

// Follows references to what they stand for, entry by entry in a list, and passes other values
// through unchanged.
Value as_read(const Value& value) {
    if (const auto* list = std::get_if<Value::List>(&value.content())) {
        Value::List readings;
        for (const Value& entry : *list) {
            readings.push_back(as_read(entry));
        }
        return readings;
    }
    const auto* reference = std::get_if<AnyRef>(&value.content());
    if (reference == nullptr) {
        return value;
    }
    // A cast of null gives null, so an empty reference gets past this and ends as an empty value
    // below. Whatever else is not a component is taken to be an object.
    if (const auto* component = dynamic_cast<const Component*>(reference->entity())) {
        return component->reading();
    }
    return *reference ? static_cast<const Object*>(reference->entity())->is_shown() : Value{};
}

}  // namespace

Value Driver::get(std::string_view field) const {
    const Value::List values = all(field);
    if (values.empty()) {
        // The text is parsed again only to name the class in the message.
        fail("no {} is shown", parse_member(*engine_, field).type.name());
    }
    return values.front();
}

Value::List Driver::all(std::string_view field) const {
    const auto [type, name] = parse_member(*engine_, field);
    const Field& declared = type.field(name);
    Value::List values;
    // Hidden instances are left out, so the list can be empty without that being a failure.
    for (const Component* component : instances(*engine_, type, true)) {
        values.push_back(as_read(declared.read(*component)));
    }
    return values;
}

void Driver::set(std::string_view field, std::string_view value) {
    const auto [type, name] = parse_member(*engine_, field);
    type.field(name).write(any_instance(*engine_, type), value);
}

void Driver::call(std::string_view method, const Value& argument) {
    const Member member = parse_member(*engine_, method);
    const Method& declared = member.type.method(member.name);
    Component& receiver = any_instance(*engine_, member.type);
    // The lookups stand outside the guard, so a missing dot or a class without instances fails
    // straight to the caller.
    engine_->guard(&receiver, member.name, [&] { declared.call(receiver, argument); });
}

}  // namespace playtest
