#pragma once

#include <string>
#include <vector>

#include "platform/scene/fields.h"

namespace platform {

class Method;

/// A handler bound in a scene: "@Object Class.Method", then perhaps an argument. Without the object
/// it is the nearest component of that class.
struct Binding {
    Ref<Component> target;
    const Method* method = nullptr;
    Value argument;

    /// "Class.Method".
    std::string name() const;

    /// Calls it with its own argument, or with `event` when it has none. A failure of the handler
    /// is logged; a receiver that is gone is a failure of the caller.
    void call(const Value& event = {}) const;
};

/// Several bindings, separated by commas in a scene.
using Bindings = std::vector<Binding>;

/// For code that binds a declared handler itself.
Binding binding_to(Component& target, std::string_view method, Value argument = {});

/// Calls each in turn, even after one whose receiver is gone, which then fails the caller.
void call_all(const Bindings& bindings, const Value& event = {});
/// Adds the names of those whose targets still exist.
void list_names(const Bindings& bindings, std::vector<std::string>& names);

void parse_field(Binding& field, std::string_view text, const FieldSource& source);
Value field_value(const Binding& field);
void redirect_references(Binding& field, const CopyMap& map);

}  // namespace platform
