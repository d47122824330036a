#pragma once

#include <string_view>

#include "core/table.h"

namespace platform {
class Resources;
}

namespace core {

/// Reads the data tables' comma-separated format. The first line names the columns, and a line
/// whose first cell is empty is skipped. A cell loses its outer quotes and all its backslashes, and
/// is then a whole number, a decimal number or a text, whichever fits first.
class CSVReader {
public:
    /// `file` is below `data/tables/` and has no extension. A missing one is a failure.
    static Table Read(const platform::Resources& resources, std::string_view file);

    /// Any text at all gives a table. `name` is for messages.
    static Table parse(std::string_view name, std::string_view text);
};

}  // namespace core
