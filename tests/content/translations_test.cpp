// Holds every language's words against the English ones.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "platform/failure.h"
#include "platform/resources/csv.h"
#include "platform/resources/localisation.h"
#include "platform/resources/resources.h"
#include "support/sandbox.h"

namespace {

using Words = std::map<std::string, std::string>;

/// What the file itself says, where `Localisation` would fall back to English.
Words read_words(const platform::Resources& resources, std::string_view language) {
    const auto* file = resources.find(fmt::format("terms/{}.csv", language));
    if (!file) {
        ADD_FAILURE() << "no file for " << language;
        // The empty result makes the caller skip its comparisons, which would otherwise report
        // each interface term as missing.
        return {};
    }
    Words words;
    const auto records = platform::read_csv(file->read());
    // Record 0 is the heading, so the terms start at 1.
    for (std::size_t row = 1; row < records.size(); ++row) {
        const auto& [line, cells] = records[row];
        // The size is tested first because `cells[1]` may not exist. `emplace` refuses a term that
        // is already there, so the first text stays and the repeat is reported.
        EXPECT_TRUE(cells.size() == 2 && words.emplace(cells[0], cells[1]).second)
            << file->address << ":" << line << " is not one new term and its text";
    }
    return words;
}

/// Proper names and the story may stay in English.
bool is_interface(std::string_view term) {
    return std::ranges::none_of(
        std::array{"_Character_", "_Description_Character_", "_Bossline_", "_Talk_", "_Mapname_"},
        [&](const char* prefix) { return term.starts_with(prefix); });
}

// Counts without overlap, so "^^^^^^" holds "^^^" twice, not four times. `mark` must not be empty,
// as the search would then never move on.
int occurrences(std::string_view text, std::string_view mark) {
    int count = 0;
    for (auto at = text.find(mark); at != text.npos; at = text.find(mark, at + mark.size())) {
        ++count;
    }
    return count;
}

TEST(Translations, CoverTheInterfaceAndKeepItsPlaceholders) {
    test::Sandbox sandbox{""};
    const platform::Resources& resources = sandbox.engine().resources();
    const Words english = read_words(resources, "English");

    // The first language is skipped as the English one, so this relies on English leading the
    // list.
    for (const platform::Language& language : platform::languages().subspan(1)) {
        SCOPED_TRACE(language.name);
        const Words words = read_words(resources, language.name);
        if (words.empty()) {
            ADD_FAILURE() << "nothing is translated";
            continue;
        }
        for (const auto& [term, text] : english) {
            EXPECT_TRUE(words.contains(term) || !is_interface(term)) << term << " is missing";
        }
        for (const auto& [term, text] : words) {
            const auto source = english.find(term);
            if (source == english.end()) {
                ADD_FAILURE() << term << " is unknown in English";
                // Without an English text there is nothing to compare, and `source` must not be
                // dereferenced.
                continue;
            }
            EXPECT_FALSE(text.empty()) << term;
            // "^^^0" also counts as "^^^", so it needs an entry of its own: a translation that
            // drops the 0 keeps one "^^^" but goes from one "^^^0" to none.
            for (const char* mark : {"^^^", "^^^0", "$$$", "@@@", "###", "{}"}) {
                EXPECT_EQ(occurrences(text, mark), occurrences(source->second, mark))
                    << mark << " in " << term;
            }
            if (term == "TowerFloorName") {
                EXPECT_EQ(occurrences(text, "1"), 1) << "the floor's number replaces the 1";
            }
        }
    }
}

}  // namespace
