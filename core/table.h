#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace core {

using Cell = std::variant<int, float, std::string>;

struct TableHeader;

/// One line of a table. A missing column or a cell of another kind is a failure with an address.
class Row {
public:
    /// Its place in the table, from 0.
    int index() const { return index_; }

    int number(std::string_view column) const;
    const std::string& text(std::string_view column) const;
    /// A cell of any kind, written out.
    std::string written(std::string_view column) const;

    /// Null when the line has no cell in that column.
    const Cell* find(std::string_view column) const;

    /// Ends the operation with a failure that says where this cell is and what is wrong with it.
    [[noreturn]] void refuse(std::string_view column, std::string_view complaint) const;

private:
    friend class CSVReader;

    const Cell& cell(std::string_view column) const;

    std::shared_ptr<const TableHeader> header_;
    std::vector<Cell> cells_;
    int index_ = 0;
    int line_ = 0;
};

/// The rows of a data table in the order of its file: `table[stage].number("BossTime")`.
class Table {
public:
    /// A table that is yet to be read. Until then, any look at its rows is a failure.
    explicit Table(std::string name) : name_(std::move(name)) {}

    /// Its path below `data/tables/`, less the extension.
    const std::string& name() const { return name_; }
    /// How messages name it.
    std::string address() const;

    int size() const { return static_cast<int>(rows().size()); }
    bool empty() const { return rows().empty(); }
    bool has_row(int index) const { return index >= 0 && index < size(); }
    /// A missing row is a failure.
    const Row& operator[](int index) const;

    auto begin() const -> std::vector<Row>::const_iterator { return rows().begin(); }
    auto end() const -> std::vector<Row>::const_iterator { return rows().end(); }

private:
    friend class CSVReader;

    const std::vector<Row>& rows() const;

    std::string name_;
    std::vector<Row> rows_;
    bool is_read_ = false;
};

}  // namespace core
