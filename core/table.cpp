/*
 * Looks up cells by column name and turns a missing column, a cell of the wrong kind, an unread
 * table or a missing row into a failure message. The typed getters go through cell and so through
 * find, which reports an absent cell as null.
 */
#include "core/table.h"

#include <array>

#include "core/table_header.h"
#include "platform/failure.h"

namespace core {
namespace {

std::string wrong_kind(const Cell& cell, std::string_view expected) {
    // The names follow the order of the alternatives in Cell, because index() picks among them: a
    // cell that holds a float has index 1 and reads "a decimal number".
    constexpr std::array kinds{"a whole number", "a decimal number", "text"};
    return fmt::format("holds {}, expected {}", kinds[cell.index()], expected);
}

}  // namespace

const Cell* Row::find(std::string_view column) const {
    const auto place = header_->places.find(column);
    // A line may be shorter than the header: with three cells, a column at place 3 counts as
    // absent though its name is known.
    const bool present = place != header_->places.end() && place->second < cells_.size();
    return present ? &cells_[place->second] : nullptr;
}

const Cell& Row::cell(std::string_view column) const {
    const Cell* found = find(column);
    if (found == nullptr) {
        refuse(column, "is missing");
    }
    return *found;
}

int Row::number(std::string_view column) const {
    const Cell& found = cell(column);
    if (!std::holds_alternative<int>(found)) {
        refuse(column, wrong_kind(found, "a whole number"));
    }
    return std::get<int>(found);
}

const std::string& Row::text(std::string_view column) const {
    const Cell& found = cell(column);
    if (!std::holds_alternative<std::string>(found)) {
        refuse(column, wrong_kind(found, "text"));
    }
    return std::get<std::string>(found);
}

std::string Row::written(std::string_view column) const {
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, cell(column));
}

void Row::refuse(std::string_view column, std::string_view complaint) const {
    platform::fail("{}:{}: row {}, column \"{}\" {}", header_->address, line_, index_, column,
                   complaint);
}

std::string Table::address() const {
    return fmt::format("data/tables/{}.csv", name_);
}

const std::vector<Row>& Table::rows() const {
    if (!is_read_) {
        platform::fail("{}: the table was not loaded", address());
    }
    return rows_;
}

const Row& Table::operator[](int index) const {
    // has_row asks for the size and so goes through rows(), which makes an unread table fail here
    // before the index is judged.
    if (!has_row(index)) {
        platform::fail("{}: there is no row {} among its {}", address(), index, size());
    }
    return rows_[index];
}

}  // namespace core
