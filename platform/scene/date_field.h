#pragma once

// Lets a declared field be a date, written like "2027-01-04T12:00:00".

#include "platform/failure.h"
#include "platform/scene/fields.h"
#include "platform/storage/date_time.h"

namespace platform {

inline void parse_field(DateTime& field, std::string_view text, const FieldSource&) {
    const std::optional<DateTime> date = DateTime::parse_iso(text);
    if (!date) {
        fail("\"{}\" is not a date", text);
    }
    field = *date;
}

inline Value field_value(DateTime field) {
    return field.iso();
}

}  // namespace platform
