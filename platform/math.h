#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// Space is left-handed: x points right, y up and z away from the viewer.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Rotation = glm::quat;
using Matrix = glm::mat4;

/// The canvas in pixels. Its origin is in the middle and y points up.
inline constexpr int canvas_width = 720;
inline constexpr int canvas_height = 1280;

/// The rotation by Euler angles in degrees, applied about z, then x, then y.
Rotation euler(Vec3 degrees);

/// The Euler angles of a rotation, each from 0 up to 360.
Vec3 euler_angles(Rotation rotation);

/// The rotation that turns the z axis to `forward`.
Rotation look_rotation(Vec3 forward, Vec3 up = {0, 1, 0});

/// Red, green, blue and opacity, each nominally from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    /// Reads "#rrggbb" or "#rrggbbaa".
    static Color parse(std::string_view text);

    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const {
        return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
    }
    bool operator==(const Color&) const = default;
};

Color mix(Color from, Color to, float amount);

/// An upright rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 centre, Vec2 size) {
        return {centre - size / 2.0f, centre + size / 2.0f};
    }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    /// A rectangle with a corner of no number is empty too.
    bool empty() const { return !(min.x < max.x && min.y < max.y); }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect intersection(const Rect& other) const;
    /// Adds the pieces of this rectangle that lie around a hole within it, below, above, left
    /// and right of it, leaving out those that are empty.
    void add_pieces_around(const Rect& hole, std::vector<Rect>& pieces) const;

    /// The smallest upright rectangle around this one after `matrix` has moved it.
    Rect transformed(const Matrix& matrix) const;

    bool operator==(const Rect&) const = default;
};

}  // namespace platform
