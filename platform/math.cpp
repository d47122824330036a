/*
 * Converts rotations and colours between forms and does the arithmetic of rectangles, with no
 * shared state. `euler` and `euler_angles` must keep to the same order of turns, since the second
 * reads its angles out of the matrix that this order gives.
 */
#include "platform/math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <charconv>

#include "platform/failure.h"

namespace platform {

Rotation euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3{0, 1, 0}) * glm::angleAxis(angles.x, Vec3{1, 0, 0}) *
           glm::angleAxis(angles.z, Vec3{0, 0, 1});
}

Vec3 euler_angles(Rotation rotation) {
    constexpr float straight_up = 0.999999f;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can carry the sine just past 1, where `asin` gives no number.
    const float sine_x = std::clamp(-axes[2][1], -1.0f, 1.0f);
    // With x straight up or down, y and z turn about one line, so y takes the whole turn and z
    // stays 0. Otherwise both are replaced below.
    Vec3 angles{std::asin(sine_x), std::atan2(-axes[0][2], axes[0][0]), 0};
    if (std::abs(sine_x) < straight_up) {
        angles.y = std::atan2(axes[2][0], axes[2][2]);
        angles.z = std::atan2(axes[0][1], axes[1][1]);
    }
    return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

Rotation look_rotation(Vec3 forward, Vec3 up) {
    constexpr float tiny = 1e-6f;
    if (glm::length(forward) < tiny) {
        return {1, 0, 0, 0};
    }
    forward = glm::normalize(forward);
    // An `up` along `forward` fixes no roll, so another axis stands in: (0, 1, 0) becomes (1, 0,
    // 0).
    if (glm::length(glm::cross(up, forward)) < tiny) {
        up = {up.y, up.z, up.x};
    }
    return glm::quatLookAtLH(forward, up);
}

Color Color::parse(std::string_view text) {
    const bool has_alpha = text.size() == 9;
    const char* end = text.data() + text.size();
    std::uint32_t value = 0;
    // The length comes first, as `front` needs a text that is not empty. `from_chars` stops short
    // of the end at anything but a hex digit.
    if ((text.size() != 7 && !has_alpha) || text.front() != '#' ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        fail("\"{}\" is not a colour like #ffcc00 or #ffcc0080", text);
    }
    // Opaque by default: 0xffcc00 becomes 0xffcc00ff.
    if (!has_alpha) {
        value = value << 8 | 0xff;
    }
    const auto channel = [value](int shift) { return static_cast<int>(value >> shift & 0xff); };
    return bytes(channel(24), channel(16), channel(8), channel(0));
}

Color mix(Color from, Color to, float amount) {
    return {glm::mix(from.r, to.r, amount), glm::mix(from.g, to.g, amount),
            glm::mix(from.b, to.b, amount), glm::mix(from.a, to.a, amount)};
}

// Rectangles that lie apart give a `min` beyond `max`, which `empty` reports.
Rect Rect::intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

void Rect::add_pieces_around(const Rect& hole, std::vector<Rect>& pieces) const {
    // The strips below and above take the full width and the side ones just the hole's height, so
    // none overlap.
    for (const Rect& piece : {Rect{min, {max.x, hole.min.y}}, Rect{{min.x, hole.max.y}, max},
                              Rect{{min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                              Rect{{hole.max.x, hole.min.y}, {max.x, hole.max.y}}}) {
        if (!piece.empty()) {
            pieces.push_back(piece);
        }
    }
}

Rect Rect::transformed(const Matrix& matrix) const {
    const Vec2 middle{matrix * glm::vec4{centre(), 0, 1}};
    // A 4 by 2 rectangle after a quarter turn measures 2 by 4.
    const Vec2 extent = glm::abs(Vec2{matrix[0]}) * size().x + glm::abs(Vec2{matrix[1]}) * size().y;
    return around(middle, extent);
}

}  // namespace platform
