/*
 * Feeds CSV text to the reader and checks the typed cells that come out, the faults that a table
 * reports, and that bad bytes or very long lines do no harm. Most input is parsed straight from a
 * string under a made-up table name, so no files are needed. `cells_of` turns the parsed rows into
 * plain vectors that can be compared with the expected ones. Types matter in these comparisons,
 * since a cell holds a whole number, a decimal or text.
 */
#include "core/csv_reader.h"

#include "platform/resources/resources.h"
#include "support/game.h"

namespace core {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The cells of columns A, B and C in each row, as far as the row has them.
std::vector<std::vector<Cell>> cells_of(std::string_view text) {
    std::vector<std::vector<Cell>> rows;
    for (const Row& row : CSVReader::parse("Test", text)) {
        rows.emplace_back();
        for (const char* column : {"A", "B", "C"}) {
            // Absent cells are left out, not filled in, so a short row gives a shorter vector.
            // Headings are matched exactly: with `"A"` in quotes, " B" and C, the row 1,2,3 yields
            // just {3}.
            if (const Cell* cell = row.find(column)) {
                rows.back().push_back(*cell);
            }
        }
    }
    return rows;
}

TEST(CSVReader, ReadsOddInput) {
    // Some rules to read from the cases: a row that starts with a bare empty cell is dropped, but
    // one that starts with "" in quotes is kept. Of two columns named A the later one wins if the
    // row reaches it. 2147483648 does not fit an int and becomes a float.
    const std::pair<std::string_view, std::vector<std::vector<Cell>>> cases[] = {
        {"", {}},
        {"A,B,C", {}},
        {"A,B,C\n1,,x", {{1, "", "x"}}},
        {"A,B,C\n,5,6\n\"\",7", {{"", 7}}},
        {"A,B,C\n1,2\n1,2,3,4\n1,", {{1, 2}, {1, 2, 3}, {1, ""}}},
        {"A,B\n\"Hello, World\",x", {{"Hello, World", "x"}}},
        {"A\n\"\"\"x\"\"", {{"x"}}},
        {"A,B\na,b\"c,d", {{"a,b\"c", "d"}}},
        {"A,B,C\na\\b,1\\2, y ", {{"ab", 12, " y "}}},
        {"A,B,C\n 42 ,-7,+007", {{42, -7, 7}}},
        {"A,B,C\n2147483648,12.0,-2147483648", {{2147483648.0f, 12.0f, -2147483647 - 1}}},
        {"A,B,C\nnan,+-1,1x", {{"nan", "+-1", "1x"}}},
        {"A,B,A\na,b,c\na,b", {{"c", "b"}, {"a", "b"}}},
        {"\"A\", B,C\n1,2,3", {{3}}},
        {"A\n\r1\r\n\n2\r3\n", {{1}, {2}, {3}}},
        {"\xEF\xBB\xBF"
         "A\n1",
         {{1}}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(cells_of(text), expected) << text;
    }
}

TEST(CSVReader, SurvivesArbitraryBytesAndHugeLines) {
    // The fixed seed makes each run see the same 300 texts, so a failure can be repeated.
    platform::Random random{5};
    constexpr std::string_view troublemakers = ",,\"\\\r\n1-.e";
    for (int round = 0; round < 300; ++round) {
        std::string text = "A,B,C\n";
        for (int length = random.range(0, 200); length > 0; --length) {
            text += random.range(0, 2) == 0 ? static_cast<char>(random.range(0, 256))
                                            : troublemakers[random.range(0, 10)];
        }
        for (const Row& row : CSVReader::parse("Test", text)) {
            // A row without a first cell is never handed out, however broken the text is.
            EXPECT_NE(row.find("A"), nullptr);
        }
    }
    // Counting the quotes anew at each comma would never get through this.
    const std::string line = "A,B\n1,2" + std::string(2'000'000, ',');
    EXPECT_EQ(CSVReader::parse("Test", line)[0].number("B"), 2);
}

TEST(Table, NamesTheTableRowAndColumnOfAFault) {
    const Table table =
        CSVReader::parse("Map", "Name,BossTime\r\n\r\nx,30\r\n7,soon\r\nz,1.5\r\nw");
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { table[1].number("BossTime"); }, ":4: row 1, column \"BossTime\" holds text"},
        {[&] { table[1].text("Name"); }, ":4: row 1, column \"Name\" holds a whole number"},
        {[&] { table[2].number("BossTime"); }, ":5: row 2, column \"BossTime\" holds a decimal"},
        {[&] { table[3].written("BossTime"); }, ":6: row 3, column \"BossTime\" is missing"},
        {[&] { table[4]; }, "no row 4"},
        {[&] { table[-1]; }, "no row -1"},
    };
    for (const auto& [read, message] : cases) {
        EXPECT_THAT(read, ThrowsMessage<platform::Failure>(
                              AllOf(HasSubstr("data/tables/Map.csv"), HasSubstr(message))));
    }
    // "7" and "1.5" are joined here, a whole number and a decimal that `written` both gives as
    // text.
    EXPECT_EQ(table[1].written("Name") + table[2].written("BossTime"), "71.5");

    const platform::Resources no_files{std::vector<std::filesystem::path>{}};
    EXPECT_THAT([&] { CSVReader::Read(no_files, "Pet_Base"); },
                ThrowsMessage<platform::Failure>(HasSubstr("Pet_Base")));
    // A table that was never filled throws when it is walked, so it cannot pass for an empty one.
    EXPECT_THAT([] { Table{"Pet_Base"}.begin(); },
                ThrowsMessage<platform::Failure>(HasSubstr("Pet_Base")));
}

}  // namespace
}  // namespace core
