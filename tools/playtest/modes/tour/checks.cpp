/*
 * Looks over the labels and touch areas of the current screen and returns its findings as
 * sentences, empty when nothing is wrong. Labels on screen are tested with the words they show and
 * then with other wordings they might carry; hidden labels get the same tests if they have a term.
 * Sizes come last and are measured twice, a moment apart. Labels are rewritten during the tests
 * and restored afterwards, and the journal is used only to remember which labels have been through
 * their other wordings.
 */
#include "playtest/modes/tour/checks.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "platform/failure.h"
#include "platform/render/label.h"
#include "platform/resources/localisation.h"
#include "playtest/modes/tour/wordings.h"

namespace playtest::tour {
namespace {

using platform::Label;

constexpr float smallest_text = 22;
constexpr float smallest_touch = 88;
// Room for rounding in scaled sizes: text is small below 21.75 and a touch area below 87.75.
constexpr float slack = 0.25f;
constexpr double moment_seconds = 0.1;

bool has_placeholder(std::string_view text) {
    // The last mark is a backslash followed by an n, left over as two characters; a real line
    // break does not match.
    return std::ranges::any_of(std::array{"###", "^^^", "@@@", "{", "\\n"},
                               [&](const char* mark) { return text.find(mark) != text.npos; });
}

/// No word of the game has an underscore, and most terms do.
bool is_bare_term(const Label& label) {
    return label.text().find('_') != std::string::npos ||
           (!label.term().empty() && !label.engine().localisation().has(label.term()));
}

/// Empty when all is well.
std::string fault_of(const Label& label) {
    // Only the first fault is told, so a label that is a bare term is not also reported for
    // overflowing.
    if (is_bare_term(label)) {
        return "is a bare term";
    }
    if (has_placeholder(label.text())) {
        return "has an unfilled placeholder";
    }
    if (!label.fits()) {
        return fmt::format("lacks a glyph or overflows {} x {}", label.size.x, label.size.y);
    }
    if (const float size = label.layout().font_size;
        size < std::min(label.font_size, smallest_text)) {
        return fmt::format("must shrink to {} pixels to fit {} x {}", size, label.size.x,
                           label.size.y);
    }
    return {};
}

std::string quoted(const Label& label, std::string_view term) {
    std::string text = label.text();
    // Keeps the complaint on one line of the journal.
    std::ranges::replace(text, '\n', ' ');
    return fmt::format("{} \"{}\"", term.empty() ? "the text" : term, text);
}

void check_label(const Label& label, std::string_view term, std::vector<std::string>& complaints) {
    if (const std::string fault = fault_of(label); !fault.empty()) {
        complaints.push_back(
            fmt::format("{} {}, in {}", quoted(label, term), fault, label.object().path()));
    }
}

/// Tries every other wording in the label, and puts its own back.
void check_other_wordings(Label& label, Journal& journal, std::vector<std::string>& complaints) {
    // Copies, because the label is overwritten below.
    const std::string term = label.term();
    const std::string text = label.text();
    const std::vector<Wording> wordings = wordings_like(label);
    // The emptiness test must come first, as front() needs an element. The key joins the label's
    // path to the first wording's term, so the same label is tried again if it later has a
    // different set of wordings.
    if (wordings.empty() || !journal.is_new(label.object().path() + wordings.front().term)) {
        return;
    }
    for (const Wording& wording : wordings) {
        label.set_text(wording.text);
        check_label(label, wording.term, complaints);
    }
    label.set_text(text);
    if (!term.empty()) {
        label.set_term(term);
    }
}

/// What is too small, each with a measure exact enough to show whether it is on the move.
std::set<std::string> small_things(const Driver& game) {
    std::set<std::string> found;
    for (const Label* label : game.labels_on_screen()) {
        // Column 1 of the world matrix is the label's vertical axis, and its length the vertical
        // scale: a font of 40 at scale 0.5 counts as 20 and is reported.
        const float scale = glm::length(platform::Vec3{label->object().world_matrix()[1]});
        if (const float size = label->layout().font_size * scale; size < smallest_text - slack) {
            found.insert(fmt::format("{} is only {:.3f} pixels high, in {}",
                                     quoted(*label, label->term()), size, label->object().path()));
        }
    }
    for (const Control& control : game.controls()) {
        if (std::min(control.size.x, control.size.y) < smallest_touch - slack) {
            found.insert(fmt::format("the touch area of {} is only {:.3f} x {:.3f}", control.object,
                                     control.size.x, control.size.y));
        }
    }
    return found;
}

}  // namespace

std::vector<std::string> check_screen(Driver& game, Journal& journal) {
    std::vector<std::string> complaints;
    for (Label* label : game.labels_on_screen()) {
        check_label(*label, label->term(), complaints);
        check_other_wordings(*label, journal, complaints);
    }
    // States that the tour does not bring about still have their fixed words checked.
    for (const platform::Object* root : game.engine().roots()) {
        for (Label* label : root->find_all<Label>()) {
            if (!label->is_shown() && !label->term().empty()) {
                check_label(*label, label->term(), complaints);
                check_other_wordings(*label, journal, complaints);
            }
        }
    }
    if (const auto small = small_things(game); !small.empty()) {
        game.wait(moment_seconds);
        // Text that measures 18.000 and then 20.500 gives two different strings and drops out,
        // while text at rest gives the same string twice and is kept. Both ranges are std::set,
        // which supplies the sorted order that set_intersection requires.
        std::ranges::set_intersection(small, small_things(game), std::back_inserter(complaints));
    }
    return complaints;
}

}  // namespace playtest::tour
