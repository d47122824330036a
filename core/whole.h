#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace core {

/// A whole number for formulas that must not wrap around. It has room far beyond 32 bits, so only
/// the result is held to that range:
///
///     damage = saturated(Whole{attack} * (1000 + bonus) / 1000);
class Whole {
public:
    template <std::integral T>
    constexpr Whole(T value) : value_(static_cast<std::int64_t>(value)) {}

    friend Whole operator+(Whole a, Whole b);
    friend Whole operator-(Whole a, Whole b);
    friend Whole operator*(Whole a, Whole b);
    /// Truncates toward zero. Dividing by 0 is a failure.
    friend Whole operator/(Whole a, Whole b);
    constexpr auto operator<=>(const Whole&) const = default;

    constexpr std::int64_t wide() const { return value_; }
    constexpr float single() const { return static_cast<float>(value_); }

private:
    std::int64_t value_;
};

/// The nearest number that 32 bits hold.
constexpr int saturated(Whole number) {
    using Range = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(number.wide(), Range::min(), Range::max()));
}

/// `total += amount`, stopping at the ends of the range.
inline void add_to(int& total, Whole amount) {
    total = saturated(amount + total);
}

/// Toward zero, stopping at the ends of the range. An infinite or undefined number gives 0.
int truncated(double number);

}  // namespace core
