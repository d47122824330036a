#pragma once

// How the game writes numbers. Halves round away from zero, and the point is always ".".

#include <string>

namespace core {

/// At most two decimals and no trailing zeros: "12", "10.5", "1.56".
std::string short_decimal(float number);
/// Exactly two decimals: "1.50".
std::string two_decimals(float number);
/// The nearest whole number: "3".
std::string no_decimals(float number);
/// At least two digits: "07".
std::string two_digits(int number);

/// "01:05" for 65.9 seconds, and "100:00" for 6000.
std::string clock_time(float seconds);
/// "4:09" for 249 seconds, or "4m 09" with "m " between.
std::string minutes_and_seconds(int seconds, const char* between = ":");

/// Follows a weapon's attacks a second.
inline constexpr char attack_speed_unit[] = "t/s";

}  // namespace core
