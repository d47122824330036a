/*
 * Looks terms up in word tables that are read from CSV files on demand and then kept. A lookup
 * tries the chosen language and then English, and the library reads a table the first time it is
 * asked for, so even a const call may read a file and fail. The Resources must outlive the
 * Localisation, whose library keeps a reference to it.
 */
#include "platform/resources/localisation.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/failure.h"
#include "platform/resources/csv.h"
#include "platform/resources/resources.h"
#include "platform/text_map.h"

namespace platform {

namespace {

// The order fixes each language's slot in the library, English has to stay first, and the first
// column is also the file name.
constexpr auto all_languages = std::to_array<Language>({
    {"English", "English", "en"},
    {"Korean", "한국어", "ko"},
    {"Spanish", "Español", "es"},
    {"Japanese", "日本語", "ja"},
    {"Chinese(Traditional)", "繁體中文", "zh-TW"},
    {"Chinese", "简体中文", "zh-CN"},
    {"German", "Deutsch", "de"},
    {"French", "Français", "fr"},
    {"Portuguese", "Português", "pt"},
    {"Russian", "Русский", "ru"},
    {"Italian", "Italiano", "it"},
    {"Polish", "Polski", "pl"},
    {"Turkish", "Türkçe", "tr"},
    {"Arabic", "العربية", "ar", true},
    {"Vietnamese", "Tiếng Việt", "vi"},
    {"Thai", "ไทย", "th"},
    {"Indonesian", "Bahasa Indonesia", "id"},
});
constexpr const Language& english = all_languages.front();

using Words = TextMap<std::string>;

std::string with_line_breaks(std::string text) {
    // The search resumes at the break just written, which cannot begin another match.
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

Words read_words(const ResourceFile& file) {
    Words words;
    std::vector<CsvRecord> records = read_csv(file.read());
    // Row 0 is the header.
    for (std::size_t row = 1; row < records.size(); ++row) {
        auto& [line, cells] = records[row];
        if (cells.size() != 2) {
            fail("{}:{}: expected a term and its text; a text with a comma goes in quotes",
                 file.address, line);
        }
        if (!words.try_emplace(cells[0], with_line_breaks(std::move(cells[1]))).second) {
            fail("{}:{}: the term \"{}\" stands twice", file.address, line, cells[0]);
        }
    }
    return words;
}

}  // namespace

std::span<const Language> languages() {
    return all_languages;
}

/// The words of the languages that have been asked for so far.
class Localisation::Library {
public:
    explicit Library(const Resources& resources) : resources_(resources) {}

    const Words& words(const Language& language) {
        // The slot is the language's distance from the start of the table, so the argument must be
        // an element of it and not a copy: Korean, the second, has slot 1.
        std::optional<Words>& words = words_[&language - all_languages.data()];
        if (!words) {
            const ResourceFile* file = resources_.find(fmt::format("terms/{}.csv", language.name));
            // A missing file counts as an empty table and is remembered; a faulty one fails before
            // the slot is filled, so the next call reads it again.
            words = file ? read_words(*file) : Words{};
        }
        return *words;
    }

private:
    const Resources& resources_;
    std::array<std::optional<Words>, all_languages.size()> words_;
};

Localisation::Localisation(const Resources& resources)
    : library_(std::make_unique<Library>(resources)), language_(&english) {}

// Library is complete only here, and unique_ptr needs that to delete it.
Localisation::~Localisation() = default;

void Localisation::set_language(std::string_view name) {
    const auto chosen = std::ranges::find(all_languages, name, &Language::name);
    if (chosen == all_languages.end()) {
        fail("there is no language \"{}\"", name);
    }
    if (&*chosen != language_) {
        library_->words(*chosen);  // A faulty file fails here, and the old language stays.
        language_ = &*chosen;
        ++revision_;
    }
}

const std::string* Localisation::find(std::string_view term) const {
    for (const Language* language : {language_, &english}) {
        const Words& words = library_->words(*language);
        if (const auto entry = words.find(term); entry != words.end()) {
            return &entry->second;
        }
    }
    return nullptr;
}

bool Localisation::has(std::string_view term) const {
    return find(term) != nullptr;
}

std::string Localisation::text(std::string_view term) const {
    const std::string* words = find(term);
    return words ? *words : std::string{term};
}

}  // namespace platform
