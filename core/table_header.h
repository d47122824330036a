#pragma once

#include <string>

#include "platform/text_map.h"

namespace core {

/// What the rows of one table share.
struct TableHeader {
    std::string address;
    /// Where each column's cell lies in a row. Columns of one name share a place.
    platform::TextMap<std::size_t> places;
};

}  // namespace core
