#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class Resources;

struct Language {
    /// In English. Its words are in `data/terms/NAME.csv`.
    std::string_view name;
    /// As its speakers write it.
    std::string_view own_name;
    /// The standard language tag, which picks letter forms and line-breaking rules.
    std::string_view tag;
    bool right_to_left = false;
};

/// Every language on offer, English first.
std::span<const Language> languages();

/// Turns terms into the words of the chosen language. A language's file is read when first needed.
class Localisation {
public:
    explicit Localisation(const Resources& resources);
    ~Localisation();

    /// A name that is not among `languages()` is a failure.
    void set_language(std::string_view name);
    const Language& language() const { return *language_; }

    /// Whether the chosen language or English has words for the term.
    bool has(std::string_view term) const;
    /// The words in the chosen language, or else in English, or else the term itself.
    std::string text(std::string_view term) const;

    /// Rises when the language changes, so that a label can tell when to look its term up again.
    std::uint64_t revision() const { return revision_; }

private:
    class Library;

    const std::string* find(std::string_view term) const;

    std::unique_ptr<Library> library_;
    const Language* language_;
    std::uint64_t revision_ = 1;
};

}  // namespace platform
