#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

using Parameters = std::map<std::string, std::string, std::less<>>;

/// Replaces each "${name}" by that parameter, and each "${i * 90 - 270}" by its result.
/// Sums know + - * / % and brackets; "//" divides and rounds down.
std::string substitute(std::string_view text, const Parameters& parameters);

}  // namespace platform
