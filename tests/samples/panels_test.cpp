/*
 * Drives the sample's menu panels through the game's own input and reads back labels and button
 * states. The fixture loads the scene anew for each test, so a field cleared by one cannot affect
 * the next. Checks that report a problem do so through the game's list of failures, which the last
 * two tests compare entry by entry.
 */
#include "samples/panels/panels.h"

#include "samples/panels/tool_data_integrity.h"
#include "support/game.h"

namespace samples {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class Panels : public testing::Test {
protected:
    Panels() { game.load("Sample_Panels"); }
    bool is_open(std::string_view button) {
        return game.find<platform::Button>(button).is_interactable();
    }
    test::Game game;
};

TEST_F(Panels, LockHalfAnEpisodeAndTheOptions) {
    UiButtonList& episode = *game.find<GuiPanelCampaign>()._episode2;
    // Of the six levels 0 to 2 are open and 3 to 5 locked. Indices just outside, 6 and -1, must
    // throw with the index in the message.
    for (int level = 0; level < 6; ++level) {
        EXPECT_EQ(episode.GetButton(level)->is_interactable(), level < 3) << level;
    }
    for (const int index : {6, -1}) {
        EXPECT_THAT([&] { episode.GetButton(index); }, testing::ThrowsMessage<platform::Failure>(
                                                           fmt::format("{} out of max 6", index)));
    }
    EXPECT_FALSE(is_open("Options"));
    EXPECT_TRUE(is_open("Resume"));
}

TEST_F(Panels, TheSliderShowsItsValueWithBothSigns) {
    const auto middle = game.point_of(game.find<GuiPanelConvert>()._slider->object());
    // The left label shows the negated value, so the right end reads -100 and 100.
    game.drag(middle, middle + Vec2{300, 0});
    EXPECT_EQ(game.get("GuiPanelConvert._valueLeft").text(), "-100");
    EXPECT_EQ(game.get("GuiPanelConvert._valueRight").text(), "100");
    game.tap(middle);
    // Negating zero must give a plain 0, not -0.
    EXPECT_EQ(game.get("GuiPanelConvert._valueLeft").text(), "0");
}

TEST_F(Panels, TheBarSweepsToBothEnds) {
    const auto reads = [&](const char* text) {
        // The returned condition keeps only the pointer, which is fine for string literals.
        return [this, text] { return game.get("GuiProgressBar._value").text() == text; };
    };
    game.set("GuiProgressBar._speed", "1");
    // Waiting for 100 first makes the measured time a full sweep, one second from end to end at
    // speed 1.
    game.wait_until(reads("100"));
    EXPECT_NEAR(game.wait_until(reads("0")), 1, 0.04);
}

TEST_F(Panels, OnlyTheChosenRadioCannotBePressed) {
    EXPECT_FALSE(is_open("Choice0"));
    // The chosen button is the one that cannot be pressed. Here the choice moves from Choice0 to
    // Choice2, and Choice0 must open again.
    game.press("GuiRadioBtn.RefreshRadioMusic", 1);
    EXPECT_TRUE(is_open("Choice0") && is_open("Choice1"));
    EXPECT_FALSE(is_open("Choice2"));
}

TEST_F(Panels, APanelReportsAPartThatHasGone) {
    game.find<GuiPanelConvert>()._valueLeft = nullptr;
    game.find<GuiProgressBar>()._value = nullptr;
    game.call("GuiProgressBar.CheckFieldsIsNotNull");
    // The failures are read between the two calls, so this shows that the bar alone added none.
    EXPECT_THAT(game.failures(), ElementsAre()) << "the bar's label is optional";
    game.call("GuiPanelConvert.CheckFieldsIsNotNull");
    EXPECT_THAT(game.failures(), ElementsAre(EndsWith("NullReferenceException")));
}

TEST_F(Panels, ReferenceChecksLogAndGoOn) {
    const Ref<Object> present = game.object("Resume");
    // Six calls give three failures: the first two checks object to the null reference, and
    // CheckNull objects to the present one, adding the note from the callback.
    for (const auto check : {ToolDataIntegrity::CheckArgumentNullException,
                             ToolDataIntegrity::CheckNotNull, ToolDataIntegrity::CheckNull}) {
        check(game.engine(), {}, {});
        check(game.engine(), present, [] { return "In the menu"; });
    }
    EXPECT_THAT(game.failures(),
                ElementsAre(EndsWith("ArgumentNullException"), EndsWith("NullReferenceException"),
                            EndsWith("Resume is not null. In the menu")));
}

}  // namespace
}  // namespace samples
