#pragma once

// The types that a declared field can have. Another type joins them by overloading `parse_field`
// and `field_value` in its own namespace, and `redirect_references` when it holds references.

#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

/// Where a field's text comes from; it resolves the names in that text.
class FieldSource {
public:
    virtual ~FieldSource() = default;
    virtual Engine& engine() const = 0;
    /// "@Name" is the nearest object of that name, "@A/B" a B below that A, "@." this object and
    /// "@.." its parent. Without the "@" it is the path of a template.
    virtual Object& object(std::string_view reference) const = 0;
    /// The nearest component of that class.
    virtual Component& component(std::string_view class_name) const = 0;
};

/// Leads from the entities of an original to those of its copy.
class CopyMap {
public:
    virtual ~CopyMap() = default;
    /// Leaves a reference to something outside the original as it is.
    virtual void redirect(AnyRef& reference) const = 0;
};

/// A localisation term. A scene that names an unknown one does not load.
struct Term {
    std::string name;
};

/// An enumeration names its values, in order, in a function beside it:
/// `constexpr std::string_view enumerators(OnCombat) { return "On Off"; }`
template <class T>
concept NamedEnumeration = std::is_enum_v<T> && requires(T value) {
    enumerators(value);
};

int parse_enumerator(std::string_view names, std::string_view text);
std::string_view enumerator_name(std::string_view names, int value);
int to_int(std::int64_t number);
void require_count(std::size_t given, std::size_t expected);

void parse_field(bool& field, std::string_view text, const FieldSource&);
void parse_field(int& field, std::string_view text, const FieldSource&);
void parse_field(std::int64_t& field, std::string_view text, const FieldSource&);
void parse_field(float& field, std::string_view text, const FieldSource&);
void parse_field(std::string& field, std::string_view text, const FieldSource&);
void parse_field(Vec2& field, std::string_view text, const FieldSource&);
void parse_field(Vec3& field, std::string_view text, const FieldSource&);
void parse_field(Color& field, std::string_view text, const FieldSource&);
void parse_field(Term& field, std::string_view text, const FieldSource& source);

template <NamedEnumeration T>
void parse_field(T& field, std::string_view text, const FieldSource&) {
    field = static_cast<T>(parse_enumerator(enumerators(field), text));
}

/// The entity as a `T`: itself, its object, or a component of its object.
template <class T>
T& entity_as(Entity& entity) {
    if (auto* itself = dynamic_cast<T*>(&entity)) {
        return *itself;
    }
    auto* component = dynamic_cast<Component*>(&entity);
    Object& object = component ? component->object() : static_cast<Object&>(entity);
    if constexpr (std::is_same_v<T, Object>) {
        return object;
    } else {
        return object.get<T>();
    }
}

template <class T>
void parse_field(Ref<T>& field, std::string_view text, const FieldSource& source) {
    field = text.empty() || text == "none" ? nullptr : &entity_as<T>(source.object(text));
}

/// Entries are separated by commas. Spaces will do for entries that never hold one.
template <class T>
std::vector<std::string_view> split_entries(std::string_view text) {
    constexpr bool one_word =
        std::is_scalar_v<T> || std::is_base_of_v<AnyRef, T> || std::is_same_v<T, Color>;
    return split(text, one_word ? ", " : ",");
}

template <class T>
void parse_field(std::vector<T>& field, std::string_view text, const FieldSource& source) {
    field.clear();
    for (const std::string_view entry : split_entries<T>(text)) {
        T value{};
        parse_field(value, entry, source);
        field.push_back(std::move(value));
    }
}

template <class T, std::size_t Count>
void parse_field(std::array<T, Count>& field, std::string_view text, const FieldSource& source) {
    const auto entries = split_entries<T>(text);
    require_count(entries.size(), Count);
    for (std::size_t index = 0; index < Count; ++index) {
        parse_field(field[index], entries[index], source);
    }
}

Value field_value(const Value& field);
Value field_value(Color field);
Value field_value(const Term& field);

template <NamedEnumeration T>
Value field_value(T field) {
    return enumerator_name(enumerators(field), static_cast<int>(field));
}

template <class T>
concept FieldList = !std::is_same_v<T, std::string> && requires(T list) {
    list.begin();
};

template <FieldList T>
Value field_value(const T& field) {
    Value::List values;
    for (const auto& entry : field) {
        values.push_back(field_value(entry));
    }
    return values;
}

template <class T>
void redirect_references(T& field, const CopyMap& map) {
    if constexpr (std::is_base_of_v<AnyRef, T>) {
        map.redirect(field);
    } else if constexpr (FieldList<T> && !std::is_same_v<T, std::vector<bool>>) {
        for (auto& entry : field) {
            redirect_references(entry, map);
        }
    }
}

}  // namespace platform
