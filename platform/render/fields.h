#pragma once

// Lets components declare fields of the types that drawing brings.

#include "platform/render/picture.h"
#include "platform/render/range.h"
#include "platform/scene/value.h"

namespace platform {

class FieldSource;

/// A scene that names a missing picture does not load.
void parse_field(Picture& field, std::string_view text, const FieldSource& source);
Value field_value(Picture field);

void parse_field(Range& field, std::string_view text, const FieldSource&);
Value field_value(Range field);

/// "x y width height", where x and y are the middle.
void parse_field(Rect& field, std::string_view text, const FieldSource&);
Value field_value(const Rect& field);

}  // namespace platform
