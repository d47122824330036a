/*
 * Splits text into records in one pass, letter by letter, with one flag for whether it stands
 * inside quotes, where commas and line breaks are plain text.
 */
#include "platform/resources/csv.h"

#include <utility>

namespace platform {

std::vector<CsvRecord> read_csv(std::string_view text) {
    std::vector<CsvRecord> records;
    int line = 1;
    CsvRecord record{line, {""}};
    const auto finish_record = [&] {
        // The line counter has already passed the break, so the next record starts with its own
        // line number.
        CsvRecord finished = std::exchange(record, {line, {""}});
        if (finished.cells.size() > 1 || !finished.cells.front().empty()) {
            records.push_back(std::move(finished));
        }
    };

    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        line += letter == '\n' ? 1 : 0;
        if (quoted && text.substr(at).starts_with("\"\"")) {
            record.cells.back() += text[at++];
        } else if (letter == '"' && (quoted || record.cells.back().empty())) {
            quoted = !quoted;
        } else if (!quoted && letter == ',') {
            record.cells.emplace_back();
        } else if (!quoted && letter == '\n') {
            finish_record();
        } else if (letter != '\r') {
            record.cells.back() += letter;
        }
    }
    // The last line may lack a line break.
    finish_record();
    return records;
}

}  // namespace platform
