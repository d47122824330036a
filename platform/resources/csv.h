#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One line of a comma-separated file; a quoted cell may carry it over several lines.
struct CsvRecord {
    int line = 0;
    std::vector<std::string> cells;
};

/// Reads ordinary CSV (words, recipes), header included. Blank lines are skipped, and a quote
/// inside a quoted cell is written twice. The game's tables have a reader of their own.
std::vector<CsvRecord> read_csv(std::string_view text);

}  // namespace platform
