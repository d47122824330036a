/*
 * Loads term tables from CSV files, first from a temporary folder with one faulty language and
 * then from the shipped folders. A lookup tries the chosen language, then English, and at last
 * returns the key itself. A language that fails to load throws and leaves the earlier one in use.
 */
#include "platform/resources/localisation.h"

#include <gmock/gmock.h>

#include "platform/failure.h"
#include "platform/resources/resources.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

TEST(Localisation, FallsBackOnEnglishAndRefusesAFaultyLanguage) {
    const test::TemporaryFolder folder;
    folder.write("terms/English.csv", "Term,Text\nYes,Yes\nGreeting,\"Hello,\\nkeeper\"\n");
    folder.write("terms/German.csv", "Term,Text\nYes,Ja\n");
    folder.write("terms/French.csv", "Term,Text\nYes,Oui\n\nYes,Si\n");
    const Resources resources{{folder.path()}};
    Localisation words{resources};
    const auto revision = words.revision();

    words.set_language("German");
    EXPECT_GT(words.revision(), revision);
    EXPECT_THAT([&] { words.set_language("French"); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr("terms/French.csv:4:")));
    EXPECT_THROW(words.set_language("Elvish"), Failure);

    EXPECT_EQ(words.text("Yes"), "Ja");
    // German lacks this term, so the English text is used, with its written backslash and n turned
    // into a line break.
    EXPECT_EQ(words.text("Greeting"), "Hello,\nkeeper");
    EXPECT_EQ(words.text("Unknown"), "Unknown");
}

TEST(Localisation, EveryShippedLanguageLoads) {
    const Resources resources{shipped_folders()};
    Localisation words{resources};
    for (const Language& language : languages()) {
        words.set_language(language.name);
        EXPECT_TRUE(words.has("Save_Damaged")) << language.name;
    }
}

}  // namespace
}  // namespace platform
