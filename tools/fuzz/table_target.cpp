/*
 * Parses CSV text with both the table parser and the plain record reader, then asks the table for
 * the cells. The first record supplies the column names for looking up values in the table's rows.
 * A lookup may fail, but only with a message that starts with the table's address.
 */
#include "core/csv_reader.h"
#include "platform/failure.h"
#include "platform/resources/csv.h"
#include "platform/resources/resources.h"
#include "target.h"

namespace fuzz {
namespace {

/// Any text gives a table, and each of its cells gives a value or a failure with an address.
class TableTarget : public Target {
public:
    std::vector<Input> samples() const override {
        constexpr std::size_t longest_sample = 2'000;
        const platform::Resources resources{platform::shipped_folders()};
        std::vector<Input> samples;
        for (const std::string& name : resources.list("tables", ".csv")) {
            const std::string text = resources.require("tables/" + name + ".csv").read();
            // Cuts at the first newline from character 2000 on, so the last row stays whole. For a
            // shorter text find() gives npos and the whole of it is kept.
            samples.push_back({name, text.substr(0, text.find('\n', longest_sample))});
        }
        return samples;
    }

    bool feed(const Input& input) override {
        const core::Table table = core::CSVReader::parse(input.name, input.text);
        const std::vector<platform::CsvRecord> records = platform::read_csv(input.text);
        // Also guards what follows: front(), table[0] and table[size - 1] need at least one record
        // and one row.
        if (table.empty() || records.empty()) {
            return false;
        }
        bool whole = true;
        for (const core::Row& row : table) {
            for (const std::string& column : records.front().cells) {
                // The spelling is fetched only to see whether that throws. A row that lacks a
                // column is no fault, but the input then counts as not accepted.
                if (row.find(column)) {
                    row.written(column);
                } else {
                    whole = false;
                }
            }
        }
        for (const std::string& column : records.front().cells) {
            // Converts the last row's cells to numbers and reads the first row's as text, whatever
            // the column is meant to hold, so refusals are expected.
            require_value_or_address(table, [&] { table[table.size() - 1].number(column); });
            require_value_or_address(table, [&] { table[0].text(column); });
        }
        return whole;
    }

private:
    template <class Read>
    static void require_value_or_address(const core::Table& table, Read read) {
        try {
            read();
        } catch (const platform::Failure& refusal) {
            if (!std::string_view{refusal.what()}.starts_with(table.address())) {
                // Passes on the same exception, so a failure without the table's address reaches
                // the caller as a fault.
                throw;
            }
        }
    }
};

}  // namespace

std::unique_ptr<Target> make_table_target() {
    return std::make_unique<TableTarget>();
}

}  // namespace fuzz
