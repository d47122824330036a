/*
 * Reads a mask from scene text and gives its bits back as a whole number.
 */
#include "platform/physics/layer_mask.h"

#include "platform/failure.h"
#include "platform/scene/value.h"

namespace platform {

void parse_field(LayerMask& field, std::string_view text, const FieldSource&) {
    if (text == "all") {
        field = {};
        return;
    }
    // Starts from no layers, as a new mask holds them all. "1 4" sets 2 and 16, which makes 18.
    field = {0};
    for (const std::string_view word : split(text, ", ")) {
        const std::int64_t layer = parse_whole_number(word);
        if (layer < 0 || layer >= LayerMask::capacity) {
            fail("a mask holds the numbers 0 to {}, not {}", LayerMask::capacity - 1, layer);
        }
        field.bits |= 1u << layer;
    }
}

Value field_value(LayerMask field) {
    return std::int64_t{field.bits};
}

}  // namespace platform
