#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/bitmap.h"

namespace platform {

/// A PNG of the plainest kind: 8-bit RGBA, with unfiltered rows in one block of data. Any viewer
/// shows it, and it is read several times faster than the usual, filtered kind.
std::string encode_png(const Bitmap& bitmap);

/// Reads what `encode_png` wrote. Any other kind of file, and a damaged one, gives nothing.
std::optional<Bitmap> decode_png(std::string_view file);

}  // namespace platform
