/*
 * Reads an animator's transitions from a CSV file when a field names it. `parse_field` finds the
 * file and passes each row after the heading to `read_row`, which fills the table in file order
 * and has `read_condition` parse each test. A failure in a row is raised again with the file and
 * line in front.
 */
#include "platform/animation/transitions.h"

#include <ranges>

#include "platform/failure.h"
#include "platform/resources/csv.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

// In the order of the file's columns; the last name is their number.
enum Column { From, To, When, ExitTime, Fade, ColumnCount };

Condition read_condition(std::string_view text) {
    const std::vector<std::string_view> words = split(text);
    if (words.size() == 1) {
        // The default threshold of 0.5 splits a flag's 0 from its 1, and "not" below only turns
        // the comparison round.
        return {std::string{words[0]}};
    }
    if (words.size() == 2 && words[0] == "not") {
        return {std::string{words[1]}, false};
    }
    if (words.size() != 3 || (words[1] != ">" && words[1] != "<")) {
        fail("\"{}\" is not NAME, not NAME, NAME > NUMBER or NAME < NUMBER", text);
    }
    return {std::string{words[0]}, words[1] == ">", parse_number(words[2])};
}

void read_row(const std::vector<std::string>& cells, TransitionTable& table) {
    // Comes first, because the cells are indexed by column from here on.
    require_count(cells.size(), ColumnCount);
    if (cells[From] == "start") {
        // Such a row only names the first state; its other cells are ignored, and a later one
        // replaces it.
        table.first_state = cells[To];
        return;
    }
    const auto number = [&](Column at) { return cells[at].empty() ? 0 : parse_number(cells[at]); };
    Transition transition{
        cells[From] == "any" ? "" : cells[From], cells[To], {}, number(ExitTime), number(Fade)};
    for (const std::string_view condition : split(cells[When], "&")) {
        transition.conditions.push_back(read_condition(condition));
    }
    table.transitions.push_back(std::move(transition));
}

}  // namespace

void parse_field(TransitionTable& field, std::string_view text, const FieldSource& source) {
    const ResourceFile& file =
        source.engine().resources().require(fmt::format("animators/{}.csv", text));
    const std::vector<CsvRecord> records = read_csv(file.read());
    // Also clears what the field held before, so rows do not pile up when it is parsed again.
    field = {std::string{text}};
    for (const CsvRecord& record : std::views::drop(records, 1)) {
        try {
            read_row(record.cells, field);
        } catch (const Failure& failure) {
            fail("{}:{}: {}", file.address, record.line, failure.what());
        }
    }
    // Also reached when the "start" row names no state.
    if (field.first_state.empty()) {
        fail("{}: no row is from \"start\"", file.address);
    }
}

Value field_value(const TransitionTable& field) {
    return field.path;
}

}  // namespace platform
