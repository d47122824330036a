/*
 * Turns numbers into text. The decimal forms share one rounding step, and the short form trims the
 * text of the two-decimal one. The clock forms split whole seconds by 60 and pad the remainder to
 * two digits.
 */
#include "core/formats.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "core/whole.h"

namespace core {
namespace {

constexpr int seconds_per_minute = 60;

// For 1.005 and two decimals, the text 1.005000e+00 gets the exponent 2 and reads back as 100.5,
// which rounds to 101 and is divided to 1.01. Infinity and NaN are written as zero.
std::string with_decimals(float number, int decimals) {
    // Scaling the seven digits that single precision holds rounds 1.005 as written, to 1.01.
    const std::string digits = fmt::format("{:.6e}", std::isfinite(number) ? number : 0.0f);
    const std::size_t exponent_at = digits.find('e') + 1;
    const std::string shifted = digits.substr(0, exponent_at) +
                                std::to_string(std::stoi(digits.substr(exponent_at)) + decimals);
    double scaled = 0;
    std::from_chars(shifted.data(), shifted.data() + shifted.size(), scaled);
    const double rounded = std::round(scaled) / std::pow(10, decimals);
    return fmt::format("{:.{}f}", rounded == 0 ? 0 : rounded, decimals);  // never "-0"
}

}  // namespace

std::string short_decimal(float number) {
    std::string text = two_decimals(number);
    // The point stops the trimming, so "100.00" becomes "100." and then "100".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

std::string two_decimals(float number) {
    return with_decimals(number, 2);
}

std::string no_decimals(float number) {
    return with_decimals(number, 0);
}

std::string two_digits(int number) {
    // The width counts the minus sign, so -5 needs three places to become "-05".
    return fmt::format("{:0{}}", number, number < 0 ? 3 : 2);
}

std::string clock_time(float seconds) {
    const int whole = truncated(seconds);
    return two_digits(whole / seconds_per_minute) + ":" + two_digits(whole % seconds_per_minute);
}

std::string minutes_and_seconds(int seconds, const char* between) {
    return fmt::format("{}{}{}", seconds / seconds_per_minute, between,
                       two_digits(seconds % seconds_per_minute));
}

}  // namespace core
