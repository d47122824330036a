/*
 * Plays timelines on the objects of a sandboxed game and checks where they stand as time goes by.
 * A test builds a timeline, starts it with play() and lets time pass by waiting in the sandbox.
 * Waits add up, so each expectation is about the total time since the start. Most expected values
 * are worked out by hand from the durations.
 */
#include "platform/animation/tweens.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "platform/render/drawable.h"
#include "support/sandbox.h"

namespace platform {
namespace {

struct Tweening : testing::Test {
    // `sandbox` is declared before the references, which are bound from it in the order of
    // declaration.
    test::Sandbox sandbox{R"(<Object name="Box"/><Object name="Owner"/>)"};
    Object& box = sandbox.object("Box");
    Object& owner = sandbox.object("Owner");

    Timeline slide(float x, float seconds) {
        return tween::move(box, {x, 0, 0}, seconds).ease(Ease::Linear);
    }
    float x_after(float seconds, int frames_per_second = 60) {
        sandbox.wait(seconds, frames_per_second);
        return box.position().x;
    }
    std::size_t playing() { return sandbox.engine().system<Tweens>().count(); }
};

// A step is a thousandth of the curve and may move it by at most 0.02. As `last` starts at 0, the
// first step also checks that the curve begins there.
TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
        float last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float now = eased(static_cast<Ease>(ease), step / 1000.0f);
            ASSERT_NEAR(now, last, 0.02f) << "ease " << ease << " at " << step;
            last = now;
        }
    }
}

TEST_F(Tweening, EasesOutAfterItsDelayAndLandsExactly) {
    tween::move(box, {100, 0, 0}, 1).delay(0.5f).play();
    EXPECT_NEAR(x_after(0.5f), 0, 0.01f);
    // Half the move is over here: the default ease gives 1 - 0.5 * 0.5 = 0.75 of the way.
    EXPECT_NEAR(x_after(0.5f), 75, 0.01f);
    EXPECT_EQ(x_after(0.5f), 100);
    EXPECT_EQ(playing(), 0u);
}

TEST_F(Tweening, ALoopingSequenceMakesTheSameCallsAtAnyFrameRate) {
    // One pass lasts 0.3 s and four last 1.2 s. At one frame a second a frame spans several
    // passes, yet each call must still find the box where it stood at that moment.
    for (const int rate : {1, 7, 240}) {
        box.set_position({});
        std::vector<float> calls;
        const auto note = [&] { calls.push_back(box.position().x); };
        slide(10, 0.1f)
            .call(owner, note)
            .wait(0.1f)
            .then(slide(30, 0.1f))
            .loops(4, Loop::BackAndForth)
            .on_complete(owner, note)
            .play();
        sandbox.wait(2, rate);
        // Two of the four passes make the call at 10; completion comes after the last pass back,
        // at 0.
        EXPECT_EQ(calls, (std::vector<float>{10, 10, 0})) << rate;
    }
}

TEST_F(Tweening, RestartsFromWhereItFirstBegan) {
    slide(10, 1).loops(Timeline::forever).play();
    // Halfway through the third pass. A pass that began where the one before it ended would have
    // nowhere to go and stay at 10.
    EXPECT_NEAR(x_after(2.5f), 5, 0.01f);
    tween::stop(box);
    EXPECT_NEAR(x_after(0.2f), 5, 0.01f);
}

TEST_F(Tweening, ANewerTweenTakesOverThatPropertyAlone) {
    slide(100, 1).then(slide(200, 1)).with(tween::scale(box, 3, 2)).play();
    sandbox.wait(0.5f);
    slide(-10, 0.1f).play();
    // The slide to 200, not yet begun when the newer tween started, must not move the box either.
    EXPECT_EQ(x_after(2), -10);
    EXPECT_EQ(box.scale().x, 3);
}

TEST_F(Tweening, MovesInTheWorldTurnsAndTints) {
    owner.set_position({50, 0, 0});
    box.set_parent(&owner);
    Widget& widget = box.add<Widget>();
    tween::move_in_world(box, {20, 0, 0}, 1)
        .with(tween::rotate(box, euler({0, 0, 30}), 0.5f))
        .with(tween::color(widget, {1, 0, 0, 1}, 0.5f))
        .then(tween::turn(box, {0, 0, 400}, 1))
        .insert(1, tween::fade(widget, 0.5f, 1))
        .play();
    // The owner stands at 50, so 20 in the world is 20 - 50 = -30 to the box.
    EXPECT_NEAR(x_after(2), -30, 0.01f);
    // The turn is added to the rotation before it: 30 + 400 = 430, which is 70 past a full circle.
    EXPECT_NEAR(euler_angles(box.rotation()).z, 70, 0.01f);
    EXPECT_EQ(widget.color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(Tweening, EndsQuietlyWithItsTargetAndCallsNoOwnerThatIsGone) {
    slide(100, 1).on_complete(owner, [] { ADD_FAILURE(); }).play();
    // The scaling ends at 0.5 s, after the box went at 0.2 s, so the call has lost its owner while
    // the tween's own target lives on.
    tween::scale(owner, 2, 0.5f).call(box, [] { ADD_FAILURE(); }).play();
    box.destroy(0.2f);
    sandbox.wait(0.6f);
    EXPECT_EQ(playing(), 0u);
    EXPECT_EQ(owner.scale().x, 2);
}

TEST_F(Tweening, AFailingCallEndsOnlyItsOwnTimeline) {
    Timeline{}.call(owner, [] { fail("broken"); }).wait(0.1f).loops(5).play();
    slide(100, 1).play();
    EXPECT_EQ(x_after(1), 100);
    // Five loops would fit into this second; one failure shows that the first ended the timeline.
    EXPECT_EQ(sandbox.engine().take_failures().size(), 1u);
}

}  // namespace
}  // namespace platform
