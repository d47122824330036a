#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/storage/date_time.h"

namespace platform {

/// Anything a key can hold. Save files record the position in this list, so only add to its end.
using SavedValue = std::variant<int, std::int64_t, bool, std::string, DateTime>;

}  // namespace platform
