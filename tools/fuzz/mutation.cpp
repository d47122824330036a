/*
 * Builds a damaged input by copying one sample and making one to eight random edits to its text.
 * An edit picks a span, either at a raw position or as the line, field or run of digits near a
 * random place, and swaps it for a byte, an awkward constant or a piece of a donor text. The draws
 * come from one generator seeded by the caller, so adding, dropping or reordering a draw changes
 * what a given seed yields.
 */
#include "mutation.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/scene/random.h"

namespace fuzz {
namespace {

using namespace std::string_view_literals;

// Held as text because they are spliced in exactly as spelled. Some sit just past a type's range:
// 4294967296 is one more than an unsigned 32-bit integer holds, and 1e999 is too big for a double.
constexpr std::array awkward_numbers{
    "0"sv,    "1"sv,          "-1"sv,          "2"sv,          "7"sv,
    "13"sv,   "29"sv,         "31"sv,          "60"sv,         "84"sv,
    "99"sv,   "0000"sv,       "0001"sv,        "9999"sv,       "65536"sv,
    "0.5"sv,  "1e-40"sv,      "1e38"sv,        "1e999"sv,      "nan"sv,
    "-inf"sv, "2147483647"sv, "-2147483648"sv, "4294967296"sv, "9223372036854775807"sv};

// The sv suffix matters for the null byte: it keeps the literal's length of 1, where a plain C
// string would end at once and be empty.
constexpr std::array awkward_words{""sv,         " "sv,
                                   ","sv,        "\""sv,
                                   "\\"sv,       "\n"sv,
                                   "\r"sv,       "\0"sv,
                                   "\xFF"sv,     "None"sv,
                                   "none"sv,     "true"sv,
                                   "false"sv,    "@."sv,
                                   "@.."sv,      "@"sv,
                                   "../"sv,      "${"sv,
                                   "${1 / 0}"sv, "\xEF\xBB\xBF"sv,
                                   "&#0;"sv,     "{}"sv,
                                   "<"sv,        "&amp;"sv,
                                   "+"sv,        "\xE2\x80\xAE"sv,
                                   "."sv};

constexpr std::string_view digits = "0123456789";

class Mutator {
public:
    Mutator(const std::vector<Input>& samples, std::uint64_t seed)
        : samples_(samples), random_(seed) {}

    Input mutate() {
        // The other half of the inputs get 1 + below(8) edits, which is 1 to 8.
        constexpr int most_changes = 8;
        // A copy, so the edits never reach the sample. There must be at least one sample to choose
        // from.
        Input input = any_of(samples_);
        // A single change is the likeliest to get past the first checks.
        for (auto left = below(2) == 0 ? 1 : 1 + below(most_changes); left > 0; --left) {
            change(input.text);
        }
        return input;
    }

private:
    struct Span {
        std::size_t start = 0;
        std::size_t size = 0;
    };

    void change(std::string& text) {
        const auto replace = [&](Span span, std::string_view with) {
            text.replace(span.start, span.size, with);
        };
        // The donor may be the very text under change, bound by reference. That is why taken()
        // returns a string of its own: the piece has to be copied out before replace() moves the
        // bytes.
        const std::string& donor = below(2) == 0 ? text : any_of(samples_).text;
        const auto taken = [&](Span span) { return donor.substr(span.start, span.size); };
        // Each draw has a statement of its own, so that every compiler makes them in one order.
        const auto at = [&](Span span, auto make) { replace(span, make()); };

        // Cases 4 and 5 share a branch and the default takes 9, 10 and 11, so swapping a field has
        // two chances in twelve and swapping a number has three.
        switch (below(12)) {
            case 0:
                return at({below(text.size()), 1},
                          [&] { return std::string(1, static_cast<char>(below(256))); });
            case 1:
                // Cuts up to 19 bytes, or everything from the place onwards: a size of text.size()
                // reaches past the end, and replace() stops at the end. Braces evaluate from left
                // to right, so the place is drawn before the length.
                return replace({below(text.size()), below(2) == 0 ? below(20) : text.size()}, "");
            case 2:
                return at({below(text.size()), 0}, [&] { return any_of(awkward_words); });
            case 3:
                return at(field(text), [&] { return any_of(awkward_words); });
            case 4:
            case 5:
                return at(field(text), [&] { return taken(field(donor)); });
            case 6:
                return replace(line(text), "");
            case 7:
                // A size of 0 inserts the copied line in front of another one and overwrites
                // nothing.
                return at({line(text).start, 0}, [&] { return taken(line(donor)); });
            case 8:
                // Changes only the first digit of the span. Without a digit to be found the start
                // is the end of the text, and the new digit is appended.
                return at({number(text).start, 1}, [&] { return digits.substr(below(10), 1); });
            default:
                return at(number(text), [&] { return any_of(awkward_numbers); });
        }
    }

    /// What lies between two of the `borders`, around some place.
    Span between(const std::string& text, std::string_view borders) {
        // In "a,bc,d" with a comma as border, place 3 gives start 2 and end 4, hence "bc". A place
        // on a border belongs to the piece before it. Place 0 is handled apart because place - 1
        // would wrap round, and without an earlier border npos + 1 is 0, the start of the text.
        const std::size_t place = below(text.size());
        const std::size_t start = place == 0 ? 0 : text.find_last_of(borders, place - 1) + 1;
        return {start, std::min(text.find_first_of(borders, place), text.size()) - start};
    }

    Span line(const std::string& text) {
        const Span span = between(text, "\n");
        // The extra one takes the newline along. On a last line without a newline it is one too
        // many, which replace() and substr() both tolerate.
        return {span.start, span.size + 1};
    }

    /// A cell, a word or an attribute's value.
    Span field(const std::string& text) {
        // Looks forward from a random place for an attribute: in a="12" from place 0 the opening
        // is 1, the start 3 and the size 2. Where none follows, a comma, space or newline bounds
        // the piece instead.
        const std::size_t opening = text.find("=\"", below(text.size()));
        if (opening == std::string::npos) {
            return between(text, ", \n");
        }
        const std::size_t start = opening + 2;
        return {start, std::min(text.find('"', start), text.size()) - start};
    }

    Span number(const std::string& text) {
        // The place may fall within a number, so "12345" from place 2 gives "345". If no digit
        // follows, the span is empty and at the end, so a replacement is appended.
        const auto start = std::min(text.find_first_of(digits, below(text.size())), text.size());
        return {start, std::min(text.find_first_not_of(digits, start), text.size()) - start};
    }

    // The upper bound has to be exclusive, as any_of() uses the result as an index.
    std::size_t below(std::size_t count) { return random_.range(0, static_cast<int>(count)); }

    template <class Choices>
    auto any_of(const Choices& choices) -> const typename Choices::value_type& {
        return choices[below(choices.size())];
    }

    const std::vector<Input>& samples_;
    platform::Random random_;
};

}  // namespace

Input mutated(const std::vector<Input>& samples, std::uint64_t seed) {
    return Mutator{samples, seed}.mutate();
}

}  // namespace fuzz
