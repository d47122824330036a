/*
 * Converts pictures, ranges and rectangles between a scene's text and their fields, with a
 * `parse_field` and a `field_value` for each.
 */
#include "platform/render/fields.h"

#include "platform/render/art.h"
#include "platform/scene/fields.h"

namespace platform {

void parse_field(Picture& field, std::string_view text, const FieldSource& source) {
    field = source.engine().system<Art>().pictures.require(text);
}

Value field_value(Picture field) {
    return field.path();
}

void parse_field(Range& field, std::string_view text, const FieldSource&) {
    const auto ends = split(text);
    // A single number serves as both ends, since front and back are then the same: "5" gives 5 to
    // 5. Any other count must be 2.
    if (ends.size() != 1) {
        require_count(ends.size(), 2);
    }
    field = {parse_number(ends.front()), parse_number(ends.back())};
}

Value field_value(Range field) {
    return Vec2{field.from, field.to};
}

void parse_field(Rect& field, std::string_view text, const FieldSource& source) {
    std::array<float, 4> numbers{};
    parse_field(numbers, text, source);
    field = Rect::around({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
}

Value field_value(const Rect& field) {
    // Middle first and then size, the order in which `parse_field` reads them.
    return Value::List{field.centre().x, field.centre().y, field.size().x, field.size().y};
}

}  // namespace platform
