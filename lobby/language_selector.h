#pragma once

#include <string>

#include "lobby/vocabulary.h"

namespace lobby {

/// The language that the player last picked, or else the device's, or else English.
std::string starting_language(const platform::SaveStore& save, std::string_view system_language);

/// Switches the game's words to one language. In the language window each button carries one.
class LanguageSelector : public Behaviour {
public:
    static void describe(Description<LanguageSelector> type);

    /// By its English name.
    std::string Language = "English";
    /// Shows the language's own name; may be unset.
    Ref<Label> Name;
    /// Shown while this is the game's language; may be unset.
    Ref<Object> Mark;

    void Apply();
    /// The player's pick, which also holds at later starts.
    void Choose();

private:
    void on_start() override;
    void on_frame() override;
};

}  // namespace lobby
