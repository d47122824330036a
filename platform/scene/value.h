#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math.h"
#include "platform/scene/ref.h"

namespace platform {

/// The argument of a named message, or what a declared field holds.
class Value {
public:
    using List = std::vector<Value>;
    using Content =
        std::variant<std::monostate, bool, std::int64_t, float, std::string, AnyRef, List>;

    Value();
    Value(bool flag);
    Value(int number);
    Value(std::int64_t number);
    Value(float number);
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(const AnyRef& reference);
    Value(const Entity& entity);
    Value(const void*) = delete;  // or any pointer would pass for a flag
    Value(Vec2 vector);
    Value(Vec3 vector);
    Value(List list);

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    const Content& content() const { return content_; }

    // Each is a failure when the value is of another kind. A text that spells the kind will do.
    bool flag() const;
    std::int64_t whole_number() const;
    float number() const;
    const std::string& text() const;
    Entity& entity() const;
    Vec3 vector() const;

private:
    Content content_;
};

// How scene files spell the simple kinds. Anything else is a failure.
bool parse_flag(std::string_view text);
std::int64_t parse_whole_number(std::string_view text);
float parse_number(std::string_view text);

/// "x y" or "x y z"; z is `default_z` when left out.
Vec3 parse_vector(std::string_view text, float default_z = 0);

/// The pieces of `text` between any of the `separators`, trimmed; empty pieces are left out.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = " ");

/// The text without any of the `letters` at either end.
std::string_view trimmed(std::string_view text, std::string_view letters);

}  // namespace platform
