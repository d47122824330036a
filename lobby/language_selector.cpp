/*
 * Settles which language the game starts in and lets buttons change it. A button's `Language` must
 * match a listed name exactly, or its start fails. Trying a language and picking one differ only
 * in the save, which `starting_language` reads back first.
 */
#include "lobby/language_selector.h"

#include <algorithm>

#include "core/keys.h"
#include "platform/render/label.h"
#include "platform/resources/localisation.h"
#include "platform/scene/describe.h"

namespace lobby {

namespace {

const platform::Language* find_language(std::string_view name) {
    const auto all = platform::languages();
    const auto found = std::ranges::find(all, name, &platform::Language::name);
    return found == all.end() ? nullptr : &*found;
}

}  // namespace

std::string starting_language(const platform::SaveStore& save, std::string_view system_language) {
    // A saved name that is no longer listed is passed over, so the device's language gets its
    // turn.
    if (std::string picked = save.get_or(core::keys::Language, ""); find_language(picked)) {
        return picked;
    }
    // The device spells this one without brackets, so it is mapped by hand to the listed spelling.
    if (system_language == "ChineseTraditional") {
        return "Chinese(Traditional)";
    }
    return std::string{find_language(system_language) ? system_language : "English"};
}

void LanguageSelector::describe(Description<LanguageSelector> type) {
    DECLARE(type, Language, Name, Mark);
    DECLARE(type, Apply, Choose);
}

void LanguageSelector::on_start() {
    const platform::Language* language = find_language(Language);
    if (language == nullptr) {
        fail("there is no language \"{}\"", Language);
    }
    if (Name) {
        Name->set_text(language->own_name);
    }
}

void LanguageSelector::on_frame() {
    if (Mark) {
        // Asked on each frame, so a button's mark also goes out when another button changes the
        // language.
        Mark->set_shown(engine().localisation().language().name == Language);
    }
}

void LanguageSelector::Apply() {
    engine().localisation().set_language(Language);
}

void LanguageSelector::Choose() {
    Apply();
    save().set(core::keys::Language, Language);
}

}  // namespace lobby
