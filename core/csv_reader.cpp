/*
 * Turns comma-separated text into a `Table`. The text is first cut into lines and cells that are
 * mere views into it, and `read_cell` then makes each cell a value of its own. `Read` fetches a
 * file and passes its text to `parse`, which builds one header from the first line and shares it
 * among the rows.
 */
#include "core/csv_reader.h"

#include <algorithm>
#include <optional>

#include "core/table_header.h"
#include "platform/failure.h"
#include "platform/numbers.h"
#include "platform/resources/resources.h"
#include "platform/scene/value.h"

namespace core {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr std::string_view white_space = " \t\v\f";
constexpr std::string_view quotes = "\"";

bool is_line_break(char letter) {
    return letter == '\r' || letter == '\n';
}

/// CR LF and LF CR are one break each.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (is_line_break(text[at])) {
            lines.push_back(text.substr(start, at - start));
            // Two equal letters count as two breaks, so blank lines survive here and the line
            // numbers stay right.
            if (at + 1 < text.size() && is_line_break(text[at + 1]) && text[at + 1] != text[at]) {
                ++at;
            }
            start = at + 1;
        }
    }
    // Added even when nothing is left, so there is at least one line and `parse` can take the
    // first of any text, even an empty one.
    lines.push_back(text.substr(start));
    return lines;
}

/// A comma separates cells when an even number of quotes follows it on its line.
std::vector<std::string_view> split_cells(std::string_view line) {
    std::vector<std::string_view> cells;
    // Counting the quotes once and taking one off at each lets a single pass do. In a,"b,c",d the
    // commas have 2, 1 and 0 quotes ahead, so the middle one stays inside its cell.
    auto quotes_ahead = std::ranges::count(line, '"');
    std::size_t start = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"') {
            --quotes_ahead;
        } else if (line[at] == ',' && quotes_ahead % 2 == 0) {
            cells.push_back(line.substr(start, at - start));
            start = at + 1;
        }
    }
    cells.push_back(line.substr(start));
    return cells;
}

template <class Number>
std::optional<Number> read_number(std::string_view text) {
    text = platform::trimmed(text, white_space);
    // Words such as "nan" and "Infinity" stay text.
    const std::size_t sign_length = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    // The first digit or point has to follow the sign directly, or open the text if there is no
    // sign. "-5" passes with 1 and 1, while "x5" fails with 1 against 0.
    if (text.find_first_of("0123456789.") != sign_length) {
        return std::nullopt;
    }
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return platform::number_spelled<Number>(text);
}

Cell read_cell(std::string_view raw) {
    std::string text{platform::trimmed(raw, quotes)};
    std::erase(text, '\\');
    // Tried before the decimal, since a `float` would accept whole numbers too but holds them all
    // exactly only up to 16777216.
    if (const auto whole = read_number<int>(text)) {
        return *whole;
    }
    if (const auto decimal = read_number<float>(text)) {
        return *decimal;
    }
    return text;
}

}  // namespace

Table CSVReader::Read(const platform::Resources& resources, std::string_view file) {
    return parse(file, resources.require(fmt::format("tables/{}.csv", file)).read());
}

Table CSVReader::parse(std::string_view name, std::string_view text) {
    Table table{std::string{name}};
    table.is_read_ = true;
    if (text.starts_with(byte_order_mark)) {
        text.remove_prefix(byte_order_mark.size());
    }
    const std::vector<std::string_view> lines = split_lines(text);

    const auto header = std::make_shared<TableHeader>();
    header->address = table.address();
    std::vector<std::size_t> places;
    for (const std::string_view column : split_cells(lines.front())) {
        // `emplace` keeps the first entry of a repeated name, so the header a,b,a gives the places
        // 0, 1, 0. In each row the later of the two cells then overwrites the earlier.
        places.push_back(header->places.emplace(column, header->places.size()).first->second);
    }

    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string_view> cells = split_cells(lines[line]);
        // Looks at the raw cell, so a first cell that is just a pair of quotes does not skip its
        // line.
        if (cells.front().empty()) {
            continue;
        }
        Row row;
        row.header_ = header;
        // The index counts the rows kept, but the line number counts all lines from 1. If the
        // second line is skipped, the third becomes index 0 with line number 3.
        row.index_ = table.size();
        row.line_ = static_cast<int>(line) + 1;
        // Cells beyond the header's columns are dropped, and a short line leaves its row with
        // fewer cells.
        for (std::size_t at = 0; at < std::min(cells.size(), places.size()); ++at) {
            row.cells_.resize(std::max(row.cells_.size(), places[at] + 1));
            row.cells_[places[at]] = read_cell(cells[at]);
        }
        table.rows_.push_back(std::move(row));
    }
    return table;
}

}  // namespace core
