/*
 * Writes numbers and names into labels. Where something follows a term, the term is set first and
 * the label's text is read back, so that the addition goes behind the term's own words.
 */
#include "collections/captions.h"

#include "core/items.h"
#include "platform/render/label.h"

namespace collections {

void show_number(Label& label, int number) {
    label.set_text(std::to_string(number));
}

void show_name(Label& label, std::string_view id, int step) {
    label.set_term(core::name_term(id));
    if (step > 0) {
        label.set_text(fmt::format("{} +{}", label.text(), step));
    }
}

std::string out_of(int part, int whole) {
    return fmt::format("{} / {}", part, whole);
}

void show_after_term(Label& label, std::string_view term, std::string_view rest) {
    label.set_term(term);
    label.set_text(fmt::format("{}  {}", label.text(), rest));
}

}  // namespace collections
