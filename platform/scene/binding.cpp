/*
 * Turns the text of a scene binding into a component, a method and perhaps an argument, and later
 * makes the call. `parse_field` resolves the names through the `FieldSource`, `call` and
 * `call_all` run the result, and `redirect_references` re-aims it through a `CopyMap`. Target and
 * method are set together, since the method is looked up in the target's own type.
 */
#include "platform/scene/binding.h"

#include <exception>

#include "platform/failure.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

namespace platform {

namespace {

Component& component_on(const Object& object, std::string_view class_name) {
    for (Component* component : object.components()) {
        if (component->type().name() == class_name) {
            return *component;
        }
    }
    fail("\"{}\" has no {}", object.path(), class_name);
}

}  // namespace

std::string Binding::name() const {
    return fmt::format("{}.{}", target->type().name(), method->name());
}

void Binding::call(const Value& event) const {
    if (!target) {
        fail("the receiver of {} is gone", method == nullptr ? "a handler" : method->name());
    }
    Component& receiver = *target;
    const bool has_argument = !std::holds_alternative<std::monostate>(argument.content());
    receiver.engine().guard(&receiver, method->name(),
                            [&] { method->call(receiver, has_argument ? argument : event); });
}

Binding binding_to(Component& target, std::string_view method, Value argument) {
    return {target, &target.type().method(method), std::move(argument)};
}

void list_names(const Bindings& bindings, std::vector<std::string>& names) {
    for (const Binding& binding : bindings) {
        if (binding.target) {
            names.push_back(binding.name());
        }
    }
}

void call_all(const Bindings& bindings, const Value& event) {
    // A copy, since a handler may change the list. A receiver that is gone is reported once the
    // others have had their calls.
    std::exception_ptr gone;
    for (const Binding& binding : Bindings{bindings}) {
        try {
            binding.call(event);
        } catch (const Failure&) {
            // The first failure is kept and later ones are dropped. An exception of another type
            // is not caught here and ends the loop.
            gone = gone ? gone : std::current_exception();
        }
    }
    if (gone) {
        std::rethrow_exception(gone);
    }
}

void parse_field(Binding& field, std::string_view text, const FieldSource& source) {
    const auto words = split(text);
    // The index of the "Class.Method" word: 1 in "@Door Lock.open 3", 0 in "Lock.open 3".
    const std::size_t handler = text.starts_with('@') ? 1 : 0;
    if (words.size() <= handler || words[handler].find('.') == std::string_view::npos) {
        fail("\"{}\" is not like \"@Object Class.Method\"", text);
    }
    const std::string_view class_name = words[handler].substr(0, words[handler].find('.'));
    field.target = handler == 0 ? source.component(class_name)
                                : component_on(source.object(words[0]), class_name);
    // The extra 1 skips the dot, so "Lock.open" gives "open".
    field.method = &field.target->type().method(words[handler].substr(class_name.size() + 1));

    field.argument = {};
    if (words.size() > handler + 1) {
        // The words are views into `text`, so the pointer difference is an offset. The argument is
        // all that follows, spaces included: "Lock.open a b" passes "a b".
        const std::string_view rest = text.substr(words[handler + 1].data() - text.data());
        field.argument = rest.starts_with('@') ? Value{source.object(rest)} : Value{rest};
    }
}

Value field_value(const Binding& field) {
    return field.target ? field.name() : Value{};
}

void redirect_references(Binding& field, const CopyMap& map) {
    map.redirect(field.target);
    // The content is read-only here, so a copy is redirected and assigned back.
    if (const auto* reference = std::get_if<AnyRef>(&field.argument.content())) {
        AnyRef redirected = *reference;
        map.redirect(redirected);
        field.argument = redirected;
    }
}

}  // namespace platform
