#pragma once

// What a `describe` function needs:
//
//     void Field::describe(Description<Field> type) {
//         DECLARE(type, Stamina_Label, Resource_Ins, X_Bound);  // fields
//         DECLARE(type, Button_Iron, Fly);                      // handlers and routines
//     }
//
// A handler or routine takes at most one argument: a number, a flag, a text, a vector or a `Ref`.

#include "platform/scene/fields.h"
#include "platform/scene/registry.h"

namespace platform {

namespace detail {

template <class Type>
class DataField final : public Field {
public:
    DataField(std::string_view name, Type Component::*member) : Field(name), member_(member) {}

    Value read(const Component& component) const override {
        return field_value(component.*member_);
    }
    void parse(Component& component, std::string_view text,
               const FieldSource& source) const override {
        parse_field(component.*member_, text, source);
    }
    void copy(const Component& from, Component& to, const CopyMap& map) const override {
        to.*member_ = from.*member_;
        redirect_references(to.*member_, map);
    }

private:
    Type Component::*member_;
};

template <class T>
T argument_as(const Value& argument) {
    if constexpr (std::is_same_v<T, bool>) {
        return argument.flag();
    } else if constexpr (std::is_integral_v<T>) {
        return to_int(argument.whole_number());
    } else if constexpr (std::is_floating_point_v<T>) {
        return argument.number();
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
        return T{argument.vector()};
    } else if constexpr (std::is_base_of_v<AnyRef, T>) {
        return entity_as<std::remove_pointer_t<decltype(T{}.get())>>(argument.entity());
    } else {
        return argument.text();
    }
}

template <class Result, class... Argument>
class BoundMethod final : public Method {
public:
    using Function = Result (Component::*)(Argument...);
    static_assert(sizeof...(Argument) <= 1, "a declared method takes at most one argument");

    BoundMethod(std::string_view name, Function function) : Method(name), function_(function) {}

    void call(Component& component, [[maybe_unused]] const Value& argument) const override {
        const auto run = [&] {
            return (component.*function_)(argument_as<std::decay_t<Argument>>(argument)...);
        };
        if constexpr (std::is_same_v<Result, Routine>) {
            start(component, run());
        } else {
            run();
        }
    }

private:
    Function function_;
};

}  // namespace detail

/// Declares a field under a name of the caller's choice, such as "text" for `text_`.
template <class T, class Type, class Owner>
requires std::is_object_v<Type>
void declare(Description<T> description, std::string_view name, Type Owner::*field) {
    Type T::*own = field;
    description.type().adopt(
        new detail::DataField<Type>{name, static_cast<Type Component::*>(own)});
}

/// Declares a handler, or a routine when it returns `Routine`.
template <class T, class Result, class Owner, class... Argument>
void declare(Description<T> description, std::string_view name,
             Result (Owner::*method)(Argument...)) {
    using Bound = detail::BoundMethod<Result, Argument...>;
    description.type().adopt(new Bound{name, static_cast<typename Bound::Function>(method)});
}

}  // namespace platform

/// Declares up to 64 members under their own names.
#define DECLARE(description, ...) \
    DECLARE_RESCAN(DECLARE_RESCAN_16(DECLARE_FIRST(description, __VA_ARGS__)))

#define DECLARE_FIRST(description, member, ...)                                     \
    ::platform::declare(description, #member, &decltype(description)::Self::member) \
        __VA_OPT__(, DECLARE_REST DECLARE_PARENTHESES(description, __VA_ARGS__))
#define DECLARE_REST() DECLARE_FIRST
#define DECLARE_PARENTHESES ()
#define DECLARE_RESCAN(...) DECLARE_RESCAN_16(DECLARE_RESCAN_16(DECLARE_RESCAN_16(__VA_ARGS__)))
#define DECLARE_RESCAN_16(...) \
    DECLARE_RESCAN_4(DECLARE_RESCAN_4(DECLARE_RESCAN_4(DECLARE_RESCAN_4(__VA_ARGS__))))
#define DECLARE_RESCAN_4(...) \
    DECLARE_RESCAN_1(DECLARE_RESCAN_1(DECLARE_RESCAN_1(DECLARE_RESCAN_1(__VA_ARGS__))))
#define DECLARE_RESCAN_1(...) __VA_ARGS__
