#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace platform {

/// The number that the whole text spells; nothing when it spells none, or one too large to hold.
template <class Number>
std::optional<Number> number_spelled(std::string_view text) {
    Number number{};
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && stop == text.end() ? std::optional{number} : std::nullopt;
}

}  // namespace platform
