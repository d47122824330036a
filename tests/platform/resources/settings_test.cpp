/*
 * Writes a small settings file, parses it and checks the values read and the line number given for
 * a faulty one. A present key without a value reads as empty, while an absent key throws.
 */
#include "platform/resources/settings.h"

#include <gmock/gmock.h>

#include "platform/failure.h"
#include "platform/resources/resources.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

Settings settings_from(std::string_view text) {
    const test::TemporaryFolder folder;
    folder.write("settings", text);
    // The Resources object is a temporary that ends with this statement, so the returned Settings
    // must not depend on it.
    return Settings{Resources{{folder.path()}}};
}

TEST(Settings, ReadsNamesAndValuesAndPointsAtAFaultyLine) {
    // The first equals sign ends the key, so later ones and a # inside the value are kept, while
    // outer spaces and the carriage return are dropped.
    const Settings settings = settings_from("# note\n link.b = https://x/?a=1#top \r\nlink.a =\n");
    EXPECT_EQ(settings.get("link.b"), "https://x/?a=1#top");
    EXPECT_EQ(settings.get("link.a"), "");
    EXPECT_THROW(settings.get("link.c"), Failure);

    for (const char* text : {"a = 1\nb\n", "a = 1\na = 2\n"}) {
        EXPECT_THAT([&] { settings_from(text); },
                    testing::ThrowsMessage<Failure>(testing::HasSubstr("settings:2:")));
    }
}

}  // namespace
}  // namespace platform
