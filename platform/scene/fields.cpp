/*
 * Turns the text of declared fields into typed values and some of those values back into a
 * `Value`. The overloads of `parse_field` report bad text by throwing through `fail`, and the
 * templates for lists and arrays in the header call them entry by entry.
 */
#include "platform/scene/fields.h"

#include <algorithm>
#include <utility>

#include "platform/failure.h"
#include "platform/resources/localisation.h"
#include "platform/scene/engine.h"

namespace platform {

// The result is the position in `names`: with "On Off", "Off" gives 1. This matches the
// enumeration only while its values count up from 0 in the same order.
int parse_enumerator(std::string_view names, std::string_view text) {
    const auto choices = split(names);
    const auto choice = std::ranges::find(choices, text);
    if (choice == choices.end()) {
        fail("\"{}\" is not one of: {}", text, names);
    }
    return static_cast<int>(choice - choices.begin());
}

std::string_view enumerator_name(std::string_view names, int value) {
    // `at` throws for a value beyond the names; a negative one becomes a huge index and throws
    // too.
    return split(names).at(value);
}

int to_int(std::int64_t number) {
    // Fails instead of wrapping: 2147483648 is one too many for a 32-bit `int`.
    if (!std::in_range<int>(number)) {
        fail("{} is too large", number);
    }
    return static_cast<int>(number);
}

void require_count(std::size_t given, std::size_t expected) {
    if (given != expected) {
        fail("has {} entries, expected {}", given, expected);
    }
}

void parse_field(bool& field, std::string_view text, const FieldSource&) {
    field = parse_flag(text);
}

void parse_field(int& field, std::string_view text, const FieldSource&) {
    field = to_int(parse_whole_number(text));
}

void parse_field(std::int64_t& field, std::string_view text, const FieldSource&) {
    field = parse_whole_number(text);
}

void parse_field(float& field, std::string_view text, const FieldSource&) {
    field = parse_number(text);
}

void parse_field(std::string& field, std::string_view text, const FieldSource&) {
    field = text;
}

void parse_field(Vec2& field, std::string_view text, const FieldSource&) {
    // `parse_vector` serves `Vec3` as well, so the count is checked first: "1 2 3" fails with "has
    // 3 entries, expected 2".
    require_count(split(text).size(), 2);
    field = parse_vector(text);
}

void parse_field(Vec3& field, std::string_view text, const FieldSource&) {
    field = parse_vector(text);
}

void parse_field(Color& field, std::string_view text, const FieldSource&) {
    field = Color::parse(text);
}

void parse_field(Term& field, std::string_view text, const FieldSource& source) {
    // Empty text means no term and passes unchecked.
    if (!text.empty() && !source.engine().localisation().has(text)) {
        fail("unknown term \"{}\"", text);
    }
    field.name = text;
}

Value field_value(const Value& field) {
    return field;
}

Value field_value(Color field) {
    return Value::List{field.r, field.g, field.b, field.a};
}

Value field_value(const Term& field) {
    return field.name;
}

}  // namespace platform
