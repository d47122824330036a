/*
 * Holds one value of several kinds and reads it back as the kind the caller asks for. A reader
 * first looks for a text and parses it, otherwise it requires the matching alternative of the
 * variant; `text` and `entity` take their own kind alone. The parsers below serve both these
 * readers and direct callers, and report bad input through `fail`.
 */
#include "platform/scene/value.h"

#include <algorithm>
#include <cmath>

#include "platform/failure.h"
#include "platform/numbers.h"

namespace platform {

namespace {

template <class Number>
Number parse_as(std::string_view text, std::string_view kind) {
    const std::optional<Number> number = number_spelled<Number>(text);
    // The finite check turns away infinities and NaN, which a float could otherwise hold.
    if (!number || !std::isfinite(static_cast<double>(*number))) {
        fail("\"{}\" is not {}", text, kind);
    }
    return *number;
}

template <class Kind>
const Kind& require(const Value::Content& content, std::string_view kind) {
    if (const auto* held = std::get_if<Kind>(&content)) {
        return *held;
    }
    fail("the argument is not {}", kind);
}

}  // namespace

Value::Value() = default;
Value::Value(bool flag) : content_(flag) {}
Value::Value(int number) : content_(std::int64_t{number}) {}
Value::Value(std::int64_t number) : content_(number) {}
Value::Value(float number) : content_(number) {}
Value::Value(std::string text) : content_(std::move(text)) {}
Value::Value(std::string_view text) : Value(std::string{text}) {}
Value::Value(const char* text) : Value(std::string{text}) {}
Value::Value(const AnyRef& reference) : content_(reference) {}
Value::Value(const Entity& entity) : content_(AnyRef{&entity}) {}
// Stored as two numbers; `vector` gives such a list a z of 0.
Value::Value(Vec2 vector) : content_(List{vector.x, vector.y}) {}
Value::Value(Vec3 vector) : content_(List{vector.x, vector.y, vector.z}) {}
Value::Value(List list) : content_(std::move(list)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::flag() const {
    const auto* spelled = std::get_if<std::string>(&content_);
    return spelled ? parse_flag(*spelled) : require<bool>(content_, "true or false");
}

// A float is refused even when it has no fraction, whereas `number` accepts a whole number.
std::int64_t Value::whole_number() const {
    const auto* spelled = std::get_if<std::string>(&content_);
    return spelled ? parse_whole_number(*spelled)
                   : require<std::int64_t>(content_, "a whole number");
}

float Value::number() const {
    if (const auto* whole = std::get_if<std::int64_t>(&content_)) {
        // Whole numbers beyond 2^24 may be rounded: 16777217 becomes 16777216.
        return static_cast<float>(*whole);
    }
    const auto* spelled = std::get_if<std::string>(&content_);
    return spelled ? parse_number(*spelled) : require<float>(content_, "a number");
}

const std::string& Value::text() const {
    return require<std::string>(content_, "a text");
}

Entity& Value::entity() const {
    Entity* entity = require<AnyRef>(content_, "a reference").entity();
    // An empty reference passes the check of its kind, so it needs this one of its own.
    if (entity == nullptr) {
        fail("the argument refers to nothing");
    }
    return *entity;
}

Vec3 Value::vector() const {
    if (const auto* spelled = std::get_if<std::string>(&content_)) {
        return parse_vector(*spelled);
    }
    const auto& list = require<List>(content_, "a vector");
    // Each element goes through `number`, so a list may mix whole numbers, floats and texts that
    // spell numbers. Elements after the third are ignored.
    return {list.at(0).number(), list.at(1).number(), list.size() > 2 ? list[2].number() : 0};
}

bool parse_flag(std::string_view text) {
    // The spelling is exact: "True" and "1" both fail.
    if (text != "true" && text != "false") {
        fail("\"{}\" is not true or false", text);
    }
    return text == "true";
}

std::int64_t parse_whole_number(std::string_view text) {
    return parse_as<std::int64_t>(text, "a whole number");
}

float parse_number(std::string_view text) {
    return parse_as<float>(text, "a number");
}

// With a `default_z` of 5, "1 2" gives (1, 2, 5) and "1 2 3" gives (1, 2, 3).
Vec3 parse_vector(std::string_view text, float default_z) {
    const auto numbers = split(text);
    if (numbers.size() != 2 && numbers.size() != 3) {
        fail("\"{}\" is not two or three numbers", text);
    }
    return {parse_number(numbers[0]), parse_number(numbers[1]),
            numbers.size() == 3 ? parse_number(numbers[2]) : default_z};
}

std::string_view trimmed(std::string_view text, std::string_view letters) {
    // When the text has nothing but `letters`, the search yields npos and the minimum cuts the
    // whole text away. The search below then yields npos too, and adding 1 wraps it to 0, so the
    // result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(letters), text.size()));
    return text.substr(0, text.find_last_not_of(letters) + 1);
}

// The pieces are views into `text`, whose characters must outlive them. Splitting "a, b,," at ","
// gives "a" and "b".
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find_first_of(separators));
        // Drops the piece and its separator; the minimum covers the last piece, which has no
        // separator after it.
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
        if (const auto first = piece.find_first_not_of(' '); first != std::string_view::npos) {
            pieces.push_back(piece.substr(first, piece.find_last_not_of(' ') + 1 - first));
        }
    }
    return pieces;
}

}  // namespace platform
