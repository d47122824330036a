/*
 * Checks in small scenes that clips move parts and send events, that a table of transitions drives
 * them, and that a motion leaves its object as it found it. Figure sets up a player, a listener
 * and an arm on the model and table written out below; the player calls the listener's functions
 * by name, and the tests read the letters noted there and the arm's x. Time passes through the
 * sandbox's waits, in steps of a given frame rate where that matters.
 */
#include "platform/animation/clip_player.h"

#include <gmock/gmock.h>

#include <functional>

#include "platform/animation/animator.h"
#include "platform/failure.h"
#include "platform/render/drawable.h"
#include "platform/scene/describe.h"
#include "support/sandbox.h"

namespace platform {
namespace {

// Keys are offsets from where the part stands. With the arm at 100, the middle of swing puts it at
// 110 and the end of fall at 92. Swing comes back to rest by itself, while fall ends away from it.
constexpr const char* clips = R"(<Model>
  <Clip name="swing" length="1">
    <Track part="arm">
      <Key time="0"/> <Key time=".5" at="10 0 0" ease="linear"/> <Key time="1" ease="linear"/>
    </Track>
    <Event time=".5" call="Hit"/> <Event time=".6" call="Check"/> <Event time="1" call="End"/>
  </Clip>
  <Clip name="walk" length=".25" loop="true">
    <Track><Key time="0" at="0 1 0"/></Track> <Event time="0" call="Hit"/>
  </Clip>
  <Clip name="fall" length=".5">
    <Track part="arm"><Key time="0"/> <Key time=".5" at="-8 0 0"/></Track>
  </Clip>
  <Clip name="stand" length="1" loop="true"/>
</Model>)";

// The first row has no condition, so start goes straight on to stand. Swing leaves for stand at
// exit time 1, late enough for its End event to be sent. A pace of exactly 0.5 meets neither of
// the last two rows, so it changes nothing.
constexpr const char* transitions = R"(From,To,When,ExitTime,Fade
start,stand,,,
any,fall,dead,,
any,swing,attack & not dead,,
swing,stand,,1,0.1
stand,walk,pace > 0.5,,
walk,stand,pace < 0.5,,
)";

/// Notes the events that it hears by their initials.
struct Listener : Component {
    // Declares the functions under their names, which is how a clip's call="Hit" finds them.
    static void describe(Description<Listener> type) { DECLARE(type, Hit, Check, End); }
    void Hit() { hear('H'); }
    void Check() { hear('C'); }
    void End() { hear('E'); }
    void hear(char event) {
        // Noted before the reaction runs, so a reaction that stops the clip can't lose the event
        // that caused it, and events it sets off are noted after it.
        heard += event;
        react(event);
    }

    std::string heard;
    // Does nothing unless a test replaces it. An empty std::function would throw when called.
    std::function<void(char)> react = [](char) {};
};

struct Figure {
    // The extra markup goes inside the figure's own object, so an Animator given there sits beside
    // the player that it drives.
    explicit Figure(std::string extra = "")
        : sandbox(R"(<Object name="Figure"><ClipPlayer file="moves"/><Listener/>)" + extra +
                      R"(<Object name="arm" at="100 0"/></Object>)",
                  {{"models/moves.xml", clips}, {"animators/moves.csv", transitions}},
                  [](Registry& registry) { registry.add<Listener>(); }) {}

    float arm_after(float seconds) {
        sandbox.wait(seconds);
        return sandbox.object("arm").position().x;
    }

    // Members are initialised in the order of their declaration, so the sandbox must stay above
    // the two references that are looked up in it.
    test::Sandbox sandbox;
    ClipPlayer& player = sandbox.get<ClipPlayer>("Figure");
    Listener& listener = sandbox.get<Listener>("Figure");
};

TEST(ClipPlayer, SendsEachEventOnceAtAnyFrameRateWhateverTheEventDoes) {
    struct Case {
        char event;
        std::function<void(ClipPlayer&)> reaction;
        std::string heard;
    };
    // Playing a clip that is already running doesn't restart it, hence HCE and not a second H. At
    // speed 50 the rest of the clip fits into a moment and its events must still come, while speed
    // 0 holds it after Hit. Played again from End, it does restart, and three seconds hold three
    // rounds.
    const Case cases[] = {
        {'H', [](ClipPlayer& player) { player.play("swing"); }, "HCE"},
        {'H', [](ClipPlayer& player) { player.set_speed("swing", 50); }, "HCE"},
        {'H', [](ClipPlayer& player) { player.set_speed("swing", 0); }, "H"},
        {'H', [](ClipPlayer& player) { player.play("fall"); }, "H"},
        {'H', [](ClipPlayer& player) { player.hide(); }, "H"},
        {'C', [](ClipPlayer& player) { player.stop_clip("swing"); }, "HC"},
        {'E', [](ClipPlayer& player) { player.play("swing"); }, "HCEHCEHCE"},
    };
    // At one frame a second a single step spans the whole swing, so its three events fall together
    // and must still come in order. At 144 they lie many frames apart.
    for (const int rate : {1, 7, 144}) {
        for (const Case& each : cases) {
            Figure figure;
            figure.listener.react = [&](char event) {
                if (event == each.event) {
                    each.reaction(figure.player);
                }
            };
            figure.player.play("swing");
            figure.sandbox.wait(3, rate);
            EXPECT_EQ(figure.listener.heard, each.heard) << rate << " frames a second";
        }
        Figure figure;
        figure.player.play("walk");
        figure.sandbox.wait(1, rate);
        // The clip is a quarter of a second long, so Hit falls at 0, 0.25, 0.5, 0.75 and 1.
        EXPECT_EQ(figure.listener.heard, "HHHHH") << rate << " frames a second";
    }
}

TEST(ClipPlayer, AStoppedClipEasesBackWhileOneThatEndsAwayFromRestStays) {
    Figure figure;
    figure.player.play("swing");
    EXPECT_NEAR(figure.arm_after(0.5f), 110, 0.01f);
    figure.player.stop();
    EXPECT_FALSE(figure.player.is_playing());
    // Shortly after the stop the arm is still between its two places, so it must ease back and not
    // jump. It then has to reach exactly 100.
    EXPECT_THAT(figure.arm_after(0.05f), testing::AllOf(testing::Gt(101), testing::Lt(109)));
    EXPECT_EQ(figure.arm_after(0.2f), 100);

    figure.player.play("swing");
    // Twice the speed makes the swing last half a second, so the queued fall has begun by 0.6.
    // Nothing follows the fall, and the arm stays at 92 after it has ended.
    figure.player.set_speed("swing", 2);
    figure.player.queue("fall");
    figure.sandbox.wait(0.6f);
    EXPECT_TRUE(figure.player.is_playing("fall"));
    EXPECT_EQ(figure.arm_after(2), 92);
    EXPECT_FALSE(figure.player.is_playing());
    EXPECT_THROW(figure.player.play("dance"), Failure);
}

TEST(ClipPlayer, AJumpPassesOverTheEventsOnTheWay) {
    Figure figure;
    figure.player.play("swing");
    // The jump lands between Hit at 0.5 and Check at 0.6. Hit is never sent, and the half second
    // that follows covers the other two.
    figure.player.set_progress(0.55f);
    figure.sandbox.wait(0.5f);
    EXPECT_EQ(figure.listener.heard, "CE");
}

TEST(ClipPlayer, TheIdleClipIsSilentAndFollowsAnObjectThatIsMoved) {
    Figure figure;
    figure.player.idle = "walk";
    figure.sandbox.wait(1);
    // The idle clip's offset of 1 is added to the new place, giving 21, and doesn't pull the
    // object back to the old one. The clip also has a Hit event, which must not be heard.
    figure.player.object().set_position({5, 20, 0});
    figure.sandbox.wait(1);
    EXPECT_EQ(figure.player.object().position(), Vec3(5, 21, 0));
    EXPECT_FALSE(figure.player.is_playing());
    EXPECT_EQ(figure.listener.heard, "");
}

TEST(Animator, FollowsTriggersFlagsNumbersAndExitTimes) {
    Figure figure{R"(<Animator table="moves"/>)"};
    Animator& animator = figure.sandbox.get<Animator>("Figure");
    const auto state_after = [&](float seconds) {
        figure.sandbox.wait(seconds);
        return animator.state();
    };
    animator.set_trigger("attack");
    EXPECT_EQ(state_after(0.9f), "swing");
    // Holds the swing at 0.9 of its length. Otherwise the second waited here would carry it past
    // its exit, which the 0.2 seconds afterwards then do.
    animator.speed = 0;
    EXPECT_EQ(state_after(1), "swing");
    animator.speed = 1;
    EXPECT_EQ(state_after(0.2f), "stand");
    EXPECT_EQ(figure.listener.heard, "HCE");

    // The number nears its target of 1 by degrees. The first call leaves it too low for walk's
    // condition, and the second takes it over 0.5.
    animator.set_float("pace", 1, 2, 0.8f);
    EXPECT_EQ(state_after(0), "stand");
    animator.set_float("pace", 1, 2, 0.8f);
    EXPECT_EQ(state_after(0), "walk");

    animator.set_bool("dead", true);
    // Both are set at once, but the row to swing asks for not dead, so the trigger can't lead to
    // an attack or out of the fall.
    animator.set_trigger("attack");
    EXPECT_EQ(state_after(1), "fall");
    EXPECT_EQ(figure.arm_after(0), 92);
}

TEST(Animator, TheMonsterTableDrivesAModelsOwnClips) {
    test::Sandbox sandbox{R"(<Object name="Monster">
        <Model file="Character_Model/Character_3001"/><Animator table="Monster"/></Object>)"};
    Animator& animator = sandbox.get<Animator>("Monster");
    // Each trigger starts from the state that the last one ended in. Death is the one that lasts,
    // so GoIdle also has to lead out of it.
    for (const auto& [trigger, state, later] : {std::tuple{"TakeDamage", "hit", "idle"},
                                                {"GoAttack", "attack", "idle"},
                                                {"GoDie", "die", "die"},
                                                {"GoIdle", "idle", "idle"}}) {
        animator.set_trigger(trigger);
        sandbox.wait(0.1f);
        EXPECT_EQ(animator.state(), state);
        sandbox.wait(3);
        EXPECT_EQ(animator.state(), later);
    }
}

TEST(Motion, PopsInEachTimeItIsShownAndLeavesNoTrace) {
    test::Sandbox sandbox{R"(<Object name="Badge" at="5 5" scale="2">
        <Widget color="#ffffff80"/><Motion pop="0.3" bob="0 10" fade="1" period="4"/></Object>)"};
    Object& badge = sandbox.object("Badge");
    const Color color = Color::parse("#ffffff80");
    // A second round would reveal leftovers of the first: a badge that kept its raised place would
    // then rise from 15 to 25.
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_LT(badge.scale().x, 1);
        sandbox.wait(1);
        EXPECT_EQ(badge.scale().x, 2);
        // One second is a quarter of the period, where the bob of 10 is at its full height above
        // 5.
        EXPECT_NEAR(badge.position().y, 15, 0.1f);
        EXPECT_NEAR(badge.get<Widget>().color.a, 0, 0.01f);
        // Place and colour must be back as soon as it is hidden, with no frame in between.
        badge.hide();
        EXPECT_EQ(badge.position().y, 5);
        EXPECT_EQ(badge.get<Widget>().color, color);
        badge.show();
        sandbox.wait();
    }
}

}  // namespace
}  // namespace platform
