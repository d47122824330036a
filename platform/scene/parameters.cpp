/*
 * Fills parameters into text, working out sums on the way. substitute finds each "${...}" and
 * hands what is not a parameter's name to a Calculator, which reads it from left to right with one
 * method for each level of precedence.
 */
#include "platform/scene/parameters.h"

#include <algorithm>
#include <cmath>

#include "platform/failure.h"
#include "platform/scene/value.h"

namespace platform {

namespace {

// Counted from the "$" to the closing bracket. It also bounds how deep brackets and minus signs
// can nest, each being a recursive call.
constexpr std::size_t longest_sum = 200;
constexpr std::size_t longest_text = 20'000;

class Calculator {
public:
    Calculator(std::string_view text, const Parameters& parameters)
        : rest_(text), parameters_(parameters) {}

    float result() {
        const float value = sum();
        if (!rest_.empty()) {
            fail("cannot work out \"{}\"", rest_);
        }
        return value;
    }

private:
    bool accept(std::string_view sign) {
        // With only spaces left the search gives npos, which the minimum turns into the whole
        // length. Spaces are dropped even when the sign is not found, and factor relies on that to
        // start at a word.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
        const bool found = rest_.starts_with(sign);
        rest_.remove_prefix(found ? sign.size() : 0);
        return found;
    }

    // With i as 2, "i * 90 - 270" is 180 from the first product, less 270, so -90.
    float sum() {
        float value = product();
        while (true) {
            if (accept("+")) {
                value += product();
            } else if (accept("-")) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    float product() {
        float value = factor();
        while (true) {
            if (accept("*")) {
                value *= factor();
            } else if (accept("//")) {
                value = std::floor(value / factor());
            } else if (accept("/")) {
                value /= factor();
            } else if (accept("%")) {
                // The result has the sign of the left side: -7 % 4 is -3.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    float factor() {
        if (accept("-")) {
            return -factor();
        }
        if (accept("(")) {
            const float value = sum();
            if (!accept(")")) {
                fail("a bracket is not closed");
            }
            return value;
        }
        const std::string_view word = rest_.substr(0, rest_.find_first_of(" +-*/%()"));
        rest_.remove_prefix(word.size());
        const auto parameter = parameters_.find(word);
        return parse_number(parameter == parameters_.end() ? word : parameter->second);
    }

    std::string_view rest_;
    const Parameters& parameters_;
};

}  // namespace

std::string substitute(std::string_view text, const Parameters& parameters) {
    std::string result;
    for (auto open = text.find("${"); open != std::string_view::npos; open = text.find("${")) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos || close - open > longest_sum) {
            fail("a \"${{\" is not closed");
        }
        const std::string_view inside = text.substr(open + 2, close - open - 2);
        // A parameter of exactly this name is put in as text and need not be a number. What is put
        // in is not searched for "${" again.
        const auto parameter = parameters.find(inside);
        result += text.substr(0, open);
        // Adding zero turns a negative zero into one that is written "0".
        result += parameter != parameters.end()
                      ? parameter->second
                      : fmt::format("{}", Calculator{inside, parameters}.result() + 0.0f);
        if (result.size() > longest_text) {
            fail("grows too long");
        }
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace platform
