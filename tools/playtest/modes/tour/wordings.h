#pragma once

#include <string>
#include <vector>

namespace platform {
class Label;
}

namespace playtest::tour {

struct Wording {
    std::string term;
    std::string text;
};

/// All that a label might show, judged by what it shows now: every tip for a tip, every hero's name
/// for a hero's name, every pet's skill for a pet's skill. Empty for a label whose words are fixed.
std::vector<Wording> wordings_like(const platform::Label& label);

}  // namespace playtest::tour
