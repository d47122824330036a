#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

/// A hash table keyed by text that can be searched with a `std::string_view`, copying nothing.
template <class T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

}  // namespace platform
