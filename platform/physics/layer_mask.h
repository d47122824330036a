#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

class FieldSource;
class Value;

/// A set of the layers, or the navigation areas, 0 to 31. A scene writes "1 4" or "all".
struct LayerMask {
    static constexpr int capacity = 32;

    std::uint32_t bits = ~0u;

    bool has(int layer) const { return layer >= 0 && layer < capacity && (bits >> layer & 1) != 0; }
};

void parse_field(LayerMask& field, std::string_view text, const FieldSource&);
Value field_value(LayerMask field);

}  // namespace platform
