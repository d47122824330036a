/*
 * Drives the test game through text commands and driver calls, and checks the answers, the
 * controls reported as reachable and whether play can be repeated. A command is one line, answered
 * by one JSON object with a value or an error. RecordedGame brings a recorder that notes handler
 * calls and saves its rolls under Roll, which shows what a tap or press really reached. The last
 * tests compare saves from separate runs with equal and different seeds.
 */
#include "platform/render/bitmap.h"
#include "platform/services/clock.h"
#include "platform/services/services.h"
#include "playtest/monkey.h"
#include "playtest/soundness.h"
#include "support/recorder.h"

namespace playtest {
namespace {

using test::RecordedGame;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The value must already be JSON, so a text needs its own quotes.
std::string ok(std::string_view value) {
    return fmt::format(R"({{"ok":true,"value":{}}})", value);
}

TEST(Protocol, AnswersEachCommandInOneLine) {
    RecordedGame game{R"(
        <Recorder name="Second" parts="@Name @Health" other="@Hidden" number="0.1"/>
        <Recorder name="Hidden" shown="false" number="9"/>
        <Label name="Name" text="Far too long" size="40 20"/>
        <Label name="Off screen" text="A" at="900 0"/>
        <Label name="Faded" text="B" color="#ffffff00"/>
        <Bar name="Health" value="0.5"/>
        <Button name="Dice" at="-100 200" size="120 90" click="@Recorder Recorder.roll"/>)",
                      {},
                      {{"scenes/Other.xml", "<Scene/>"}}};
    // The lines run in one game and build on each other, so their order matters. The first
    // recorder is the game's own and Second comes next; the hidden one, with 9, is left out of the
    // lists. A reference to a label reads as its text, to a bar as its value, and to a plain
    // object as whether it is shown. The press takes the forced 41, and the tap at the point given
    // by controls takes 42.
    const std::pair<const char*, const char*> conversation[] = {
        {"controls",
         R"([{"handler":"Recorder.roll","object":"Dice","x":260,"y":440,"w":120,"h":90}])"},
        {"labels", R"([{"text":"Far too long","term":"","fits":false}])"},
        {"all Recorder.number", "[0.0,0.1]"},
        {"all Recorder.parts", R"([[],["Far too long",0.5]])"},
        {"all Recorder.other", "[null,false]"},
        {"set Recorder.number 2.5", "null"},
        {"get Recorder.number", "2.5"},
        {R"(call Recorder.note "two words")", "null"},
        {"get Recorder.notes", R"(["two words"])"},
        {"save Roll", "null"},
        {"rolls 41 42", "null"},
        {"press Recorder.roll", "null"},
        {"save Roll", "41"},
        {"tap 260 440", "null"},
        {"save Roll", "42"},
        {"save Seen time 2027-02-03T04:05:06", "null"},
        {"save Flag bool true", "null"},
        {R"(save Name text "")", "null"},
        {"restart", "null"},
        {"save Seen", R"("2027-02-03T04:05:06")"},
        {"save Flag", "true"},
        {"save Name", R"("")"},
        {"cloud Name", "null"},
        {"load Other", "null"},
        {"scene\r", R"("Other")"},
        {"failures", "[]"},
        {"stats", R"({"objects":0,"routines":0,"tweens":0,"texture_bytes":0,"save_commits":0})"},
    };
    for (const auto& [line, value] : conversation) {
        EXPECT_EQ(game.execute(line), ok(value)) << line;
    }
}

TEST(Protocol, RefusesWhatItCannotDoAndGoesOn) {
    RecordedGame game{"", {}, {{"scenes/Broken.xml", "<Scene>\n<Nonsense name='A'/></Scene>"}}};
    // Both nan and 1e30 can be parsed as numbers, so refusing them takes a check beyond parsing.
    const std::pair<const char*, const char*> refusals[] = {
        {"dance", "no command"},
        {"tap 1", "tap X Y"},
        {"wait soon", "soon"},
        {"wait nan", "nan"},
        {"clock 1e30", "too many"},
        {"press Recorder.roll", "0 within reach"},
        {"get Recorder", "Class.Member"},
        {"get Recorder.nothing", "nothing"},
        {"get Bar.value", "no Bar is shown"},
        {"key Any down", "no key"},
        {"network maybe", "maybe"},
        {"save Gold int 1.5", "1.5"},
        {"save Name text \"open", "not closed"},
        {"load ../Boot", "../Boot"},
        {"load Broken", "Broken.xml:2"},
        {"shot /dev/null/screen.png", "screen.png"},
    };
    for (const auto& [line, cause] : refusals) {
        const std::string answer = game.execute(line);
        EXPECT_THAT(answer, StartsWith(R"({"ok":false,"error":")")) << line;
        EXPECT_THAT(answer, HasSubstr(cause)) << line;
    }
    // Of all these refusals, only the scene that failed to load is kept as a failure, and the
    // scene before it stays.
    EXPECT_THAT(game.failures(), ElementsAre(HasSubstr("Broken.xml:2")));
    EXPECT_EQ(game.scene(), "Fixture");
}

TEST(Controls, AreThoseAFingerCanReachEachWithAPointThatHitsIt) {
    // Left covers x from -100 to 0 and Right from 0 to 200, so only together do they hide Covered,
    // which spans -50 to 50. Peeping reaches 210 and keeps a strip of 10. The screen ends at 360:
    // Edge starts at 350 and is listed, Outside starts at 361 and is not. In Window, Half shows
    // from 30 to 50, while Clipped ends at -51, one unit below the clip.
    RecordedGame game{R"(
        <Style name="key" size="100 100"/>
        <Button name="Covered" style="key" at="0 500" click="Recorder.note Covered"/>
        <Button name="Peeping" style="key" at="160 500" click="Recorder.note Peeping"/>
        <Collider name="Left" size="100 100" at="-50 500"/>
        <Collider name="Right" size="200 100" at="100 500"/>
        <Button name="Edge" style="key" at="400 0" click="Recorder.note Edge"/>
        <Button name="Outside" style="key" at="411 200" click="Recorder.note Outside"/>
        <Button name="Locked" style="key" at="0 300" click="Recorder.note Locked" interactable="false"/>
        <Panel name="Window" clip="100 100">
          <Button name="Half" style="key" at="0 80" click="Recorder.note Half"/>
          <Button name="Clipped" style="key" at="0 -101" click="Recorder.note Clipped"/>
        </Panel>
        <Collider name="Card" style="key" at="0 -400"><TouchRecorder/></Collider>)"};
    std::string listed;
    for (const Control& control : game.controls()) {
        listed += control.object + ":" + control.handler + " ";
        game.tap(control.point);
        // Without a slash, find returns npos, and npos + 1 wraps to 0, so the whole name is kept.
        // The notes must hold this tap alone, or the second control would already fail.
        EXPECT_THAT(
            game.notes(),
            testing::AnyOf(control.object.substr(control.object.find('/') + 1), "down, up, click"));
    }
    EXPECT_EQ(listed,
              "Peeping:Recorder.note Edge:Recorder.note Window/Half:Recorder.note "
              "Card:TouchRecorder.OnPress Card:TouchRecorder.OnDrag Card:TouchRecorder.OnClick ");
    game.press("Recorder.note", 1);
    EXPECT_EQ(game.notes(), "Edge");
}

TEST(Driver, TheClockMovesWithPlayAndOutlastsARestart) {
    RecordedGame game{"", {.fps = 10}};
    game.execute("wait 1.9");
    game.execute("clock -86400");
    game.execute("network off");
    game.leave_for(std::chrono::hours{2});
    // Taking away the two hours and adding back the day leaves about noon on 4 January, so the
    // shift and the seconds played must both survive leave_for.
    EXPECT_EQ(game.engine().clock().now().iso(), "2027-01-03T14:00:02");
    EXPECT_FALSE(game.engine().services().network().reachable());
}

TEST(Driver, PassesThroughTheTitleOnlyForScenesThatNeedItsServices) {
    test::Game game{{}, {{"scenes/Menu.xml", "<Scene/>"}, {"scenes/Field.xml", "<Scene/>"}}};
    game.load("Menu");
    game.wait(1);
    EXPECT_EQ(game.scene(), "Menu");
    EXPECT_FALSE(game.engine().find("Parser"));
    game.load("Field");
    EXPECT_EQ(game.scene(), "Field");
    EXPECT_TRUE(game.engine().find("Parser") && game.engine().find("VFX"));
}

TEST(Driver, LoadsTheSceneAskedForThoughTheOneLeftAsksForAnotherOnTheWayOut) {
    // The loading screen asks for the battle a little after it starts, in one frame or another.
    test::Game game{{.fps = 60}};
    // The count varies how far the loading screen has come when Title is asked for. The second of
    // waiting after the loop would expose a request that arrives late.
    for (int frames = 0; frames < 4; ++frames) {
        game.load("loading_Enter_Combat");
        for (int frame = 0; frame < frames; ++frame) {
            game.wait(0);
        }
        game.load("Title");
        EXPECT_EQ(game.scene(), "Title") << frames;
    }
    game.wait(1);
    EXPECT_EQ(game.scene(), "Title");
}

TEST(Driver, TheSameSeedAndInputGiveTheSameSave) {
    // Each roll overwrites Roll, so the one compared is made after the restart: the seed must fix
    // chance across sittings too.
    const auto play = [](std::uint64_t seed) {
        RecordedGame game{R"(<Object name="B" use="ui/button" click="Recorder.roll"/>)",
                          {.seed = seed}};
        game.press("Recorder.roll");
        game.restart();
        game.press("Recorder.roll");
        return game.saved(platform::Key<int>{"Roll"});
    };
    EXPECT_EQ(play(5), play(5));
    EXPECT_NE(play(5), play(50));
}

TEST(Driver, TheSameSeedAndInputGiveTheSameSaveInTheRealGame) {
    // The monkey is set up alike in every run, so only the start, the seed and the drawing differ.
    // The contents are read after the second restart, so they include what quitting saves.
    const auto play = [](Start start, std::uint64_t seed, bool draws) {
        test::Game game{Options{.seed = seed, .fps = 30, .window = {90, 160}, .print_log = false}};
        set_up(game, start);
        Monkey monkey{game, 1};
        for (int sitting = 0; sitting < 2; ++sitting) {
            for (int look = 0; look < 5; ++look) {
                monkey.play(60);
                if (draws) {
                    game.capture();
                }
            }
            game.restart();
        }
        return contents_of(game.engine().save());
    };
    // Whether a new save's course meets chance at all depends on where the random taps lead, so
    // another seed need only change one of the two saves.
    bool another_seed_changes_a_save = false;
    for (const Start start : {Start::NewSave, Start::LateSave}) {
        const SaveContents first = play(start, 5, false);
        EXPECT_TRUE(first == play(start, 5, true)) << "drawing must not change the course either";
        another_seed_changes_a_save |= !(first == play(start, 50, false));
    }
    EXPECT_TRUE(another_seed_changes_a_save);
}

}  // namespace
}  // namespace playtest
