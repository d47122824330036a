/*
 * Builds small scenes from XML and follows their objects through creation, frames, copying,
 * messages, moves, scene loads and destruction. Most tests use Probe, whose calls land in a diary
 * and whose count shows which handlers and routines ran. Building a scene already runs its first
 * frame, so some tests check results without waiting. Errors raised inside engine calls are
 * collected by the engine and read with take_failures, while errors from direct calls reach the
 * test as exceptions.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/render/panel.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/world.h"
#include "platform/widgets/button.h"
#include "probe.h"

namespace test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Lifecycle, CreatesThenStartsThenCallsInFileOrder) {
    ProbeScene scene{
        R"(<Probe name="A"><Probe name="B"/></Probe> <Probe name="C" shown="false"/>)"};
    // A parent comes before its child, and creating and enabling both is finished before either
    // starts. C is hidden, so it is not even created yet.
    EXPECT_EQ(scene.take_diary(),
              "A:create A:enable B:create B:enable A:start B:start A:frame B:frame ");

    scene.object("C").show();
    scene.object("C").keep_across_scenes();
    scene.object("B").destroy();
    scene.wait();
    // B was destroyed before the wait, yet it still gets its frame; its disable and destroy calls
    // come after the frame calls.
    EXPECT_EQ(scene.take_diary(),
              "C:create C:enable C:start C:frame A:frame B:frame B:disable B:destroy ");
}

TEST(Lifecycle, FindsShownObjectsOnly) {
    ProbeScene scene{R"(<Object name="Top"><Object name="Inner" tag="Mark"/></Object>)"};
    EXPECT_EQ(scene.engine().find_tagged("Mark"), &scene.object("Inner"));
    scene.object("Inner").set_name("Renamed");
    EXPECT_EQ(scene.engine().find("Inner"), nullptr);
    EXPECT_NE(scene.engine().find("Renamed"), nullptr);
    // Hiding a parent removes what lies below it from searches by name and by tag, though Inner
    // itself was not hidden.
    scene.object("Top").hide();
    EXPECT_EQ(scene.engine().find("Renamed"), nullptr);
    EXPECT_EQ(scene.engine().find_tagged("Mark"), nullptr);
}

TEST(Lifecycle, AComponentBelowIsFoundOrItsLackNamesTheObject) {
    ProbeScene scene{
        R"(<Object name="Top"><Object name="Inner"><Probe name="Deep"/></Object></Object>)"};
    EXPECT_EQ(&scene.object("Top").get_downward<Probe>(), &scene.probe("Deep"));
    EXPECT_THAT([&] { scene.object("Deep").get_downward<platform::Image>(); },
                testing::ThrowsMessage<platform::Failure>(HasSubstr("Top/Inner/Deep\" has no")));
}

TEST(Lifecycle, UsingADestroyedObjectEndsOneCallAndIsLogged) {
    ProbeScene scene{R"(<Probe name="A" other="@Gone" fails_each_frame="true"/>
                        <Object name="Gone"/> <Probe name="B"/>)"};
    scene.object("Gone").destroy(0.5f);
    scene.wait(0.4f);
    // The delay of 0.5 s has not run out after 0.4 s, so the reference still holds.
    EXPECT_TRUE(scene.probe("A").other);
    scene.wait(0.1f);
    // A new object may take the place of the destroyed one, and the old reference must not resolve
    // to it.
    scene.engine().create("Reuses the slot");
    scene.take_diary();
    scene.wait();
    // A throws before it can note its frame, which ends that call alone: B still runs.
    EXPECT_EQ(scene.take_diary(), "B:frame ");
    EXPECT_THAT(
        scene.engine().take_failures(),
        ElementsAre("Probe on \"A\", on_frame: used a reference to Object that was destroyed"));
}

/// A search by class keeps what it learns of each class, so it is asked again and again, of
/// objects whose components come in different orders and of classes that others derive from.
TEST(Lifecycle, AFindAnswersAsACastEveryTimeItIsAsked) {
    using namespace platform;
    ProbeScene scene{R"(<Probe name="A"/>)"};
    Object& one = scene.engine().create("One");
    one.add<Probe>();
    one.add<Label>();
    one.add<Image>();
    one.add<Button>();
    Object& two = scene.engine().create("Two");
    two.add<Image>();
    two.add<Panel>();
    two.add<Label>();
    Object& none = scene.engine().create("None");
    const auto check = [&](const char* when) {
        // The pointer argument is always null and serves to pass T to the lambda.
        const auto same = [&]<class T>(const Object& object, T*) {
            T* cast = nullptr;
            for (Component* component : object.components()) {
                if ((cast = dynamic_cast<T*>(component))) {
                    break;
                }
            }
            // The expected answer is the first component, in the object's order, that a
            // dynamic_cast to T accepts, or null when none does.
            EXPECT_EQ(object.find<T>(), cast)
                << when << ' ' << object.name() << ' ' << typeid(T).name();
        };
        for (const Object* object : {&one, &two, &none}) {
            same(*object, static_cast<Drawable*>(nullptr));
            same(*object, static_cast<Widget*>(nullptr));
            same(*object, static_cast<Image*>(nullptr));
            same(*object, static_cast<const Label*>(nullptr));
            same(*object, static_cast<Panel*>(nullptr));
            same(*object, static_cast<Collider*>(nullptr));
            same(*object, static_cast<TouchArea*>(nullptr));
            same(*object, static_cast<Button*>(nullptr));
            same(*object, static_cast<Probe*>(nullptr));
            same(*object, static_cast<Component*>(nullptr));
            same(*object, static_cast<Entity*>(nullptr));
        }
    };
    check("first");
    check("again");
    // Both removals and the later addition change answers already given: One loses its first
    // component, Two loses its Image, and None gains a Panel where the search had found nothing.
    scene.engine().world().destroy_later(*one.components().front(), 0);
    scene.engine().world().destroy_later(two.get<Image>(), 0);
    scene.wait();
    none.add<Panel>();
    check("after some came and went");
}

TEST(Lifecycle, CopyTakesPresentStateAndRedirectsInnerReferences) {
    ProbeScene scene{R"(<Probe name="Outside"/>
        <Probe name="Card" friends="@Face @Outside" action="@Face Probe.Add 5"><Probe name="Face"/></Probe>)"};
    // The count is set after loading, so a copy made from the scene file instead of the live
    // object would show 0.
    scene.probe("Card").count = 7;
    Object& copy = scene.object("Card").copy();
    Probe& face = copy.child(0).get<Probe>();
    // The action named Face inside Card, so in the copy it must add 5 to the copied Face and leave
    // the original at 0. Outside is not part of Card, so that reference stays as it was.
    platform::call_all(copy.get<Probe>().action);

    EXPECT_EQ(copy.name(), "Card(Clone)");
    EXPECT_EQ(copy.get<Probe>().count, 7);
    EXPECT_EQ(copy.get<Probe>().friends[0].get(), &face);
    EXPECT_EQ(copy.get<Probe>().friends[1].get(), &scene.probe("Outside"));
    EXPECT_EQ(face.count, 5);
    EXPECT_EQ(scene.probe("Face").count, 0);
}

TEST(Lifecycle, AHandlerWhoseReceiverIsGoneIsNamedAndTheOthersStillRun) {
    ProbeScene scene{R"(<Probe name="A"/><Probe name="B"/>
        <Probe name="Button" action="@A Probe.Add 1, @B Probe.Add 1"/>)"};
    scene.engine().world().destroy_later(scene.object("A"), 0);
    scene.wait();
    // The handler for A comes first and its receiver is gone, yet B's count still rises to 1. The
    // exception therefore leaves call_all after the remaining handlers have run.
    EXPECT_THAT([&] { platform::call_all(scene.probe("Button").action); },
                testing::ThrowsMessage<platform::Failure>(testing::HasSubstr("Add is gone")));
    EXPECT_EQ(scene.probe("B").count, 1);
}

TEST(Lifecycle, AComponentThatCopiesItselfOnCreationIsStopped) {
    // A weed that makes several copies is stopped as soon as one of them is, or its copies would
    // each go as deep again.
    struct Weed : Behaviour {
        static void describe(Description<Weed> type) { DECLARE(type, seeds); }
        void on_create() override {
            // The copy runs on_create in turn, so with one seed the copies form a chain, and with
            // three each level could hold three times as many as the one above.
            for (int seed = 0; seed < seeds; ++seed) {
                object().copy();
            }
        }
        int seeds = 1;
    };
    for (const int seeds : {1, 3}) {
        Sandbox scene{fmt::format(R"(<Weed name="A" seeds="{}"/>)", seeds),
                      {},
                      [](platform::Registry& registry) { registry.add<Weed>(); }};
        const std::vector<std::string> failures = scene.engine().take_failures();
        // Each also accepts an empty list, so without this check a scene that reported nothing
        // would pass.
        ASSERT_FALSE(failures.empty()) << seeds;
        EXPECT_THAT(failures, Each(HasSubstr("without end"))) << seeds;
        EXPECT_LT(scene.engine().world().object_count(), 100U) << seeds;
    }
}

TEST(Lifecycle, ACopyThatCopiesItselfWhenItStartsIsStopped) {
    // Each copy starts in the same frame as the one that made it, and would make another.
    struct Sprout : Behaviour {
        static void describe(Description<Sprout>) {}
        void on_start() override { object().copy(); }
    };
    Sandbox scene{
        R"(<Sprout name="A"/>)", {}, [](platform::Registry& registry) { registry.add<Sprout>(); }};
    // Exactly one failure is expected for the whole chain, not one for each copy made.
    EXPECT_THAT(scene.engine().take_failures(), ElementsAre(HasSubstr("without end")));
    EXPECT_LT(scene.engine().world().object_count(), 100U);
}

TEST(Lifecycle, MessagesTravelUpAndDownShownObjects) {
    ProbeScene scene{
        R"(<Probe name="A"><Probe name="B"><Probe name="C"/><Probe name="D" shown="false"/></Probe></Probe>)"};
    // B receives all three calls, giving 1 + 10 + 100 = 111. A gets the upward 10, C the downward
    // 100, and hidden D nothing.
    scene.object("B").send("Add", 1);
    scene.object("B").send_upward("Add", 10);
    scene.object("B").send_downward("Add", 100);
    // A message that no component handles is not an error.
    scene.object("B").send("NobodyListens");
    for (auto [name, count] : {std::pair{"A", 10}, {"B", 111}, {"C", 100}, {"D", 0}}) {
        EXPECT_EQ(scene.probe(name).count, count) << name;
    }
}

TEST(Lifecycle, ReparentingInPlaceKeepsTheWorldPose) {
    ProbeScene scene{
        R"(<Object name="Turned" at="100 0" scale="2" rotation="90"/> <Object name="Dot" at="100 40"/>)"};
    Object& dot = scene.object("Dot");
    dot.set_parent_in_place(&scene.object("Turned"));
    // Dot lies 40 above Turned. Undoing the quarter turn makes that 40 along x, and undoing the
    // scale of 2 makes it 20.
    EXPECT_NEAR(dot.position().x, 20, 1e-3);
    scene.object("Turned").set_position({0, 0, 0});
    // With Turned at the origin, the local 20 is scaled and turned back into 40 along y.
    EXPECT_NEAR(dot.world_position().y, 40, 1e-3);
    // Dot is already a child of Turned, so this would close a loop of parents.
    EXPECT_THROW(scene.object("Turned").set_parent(&dot), platform::Failure);
}

// A move leaves the matrices below to be worked out again when asked for, except where something
// below is watched: those are listed as moved at once.
TEST(Lifecycle, WhatLiesBelowAMovedObjectFollowsItAndWatchedOnesAreListed) {
    ProbeScene scene{R"(<Object name="Arm">
                          <Object name="Hand" at="10 0"><Object name="Finger" at="1 0"/></Object>
                          <Object name="Elbow" at="0 5"><Object name="Wrist" at="0 1"/></Object>
                        </Object>)"};
    Object& arm = scene.object("Arm");
    Object& finger = scene.object("Finger");
    Object& wrist = scene.object("Wrist");
    std::vector<Ref<Object>> moved;
    const auto listed = [&] {
        // The vector is kept between calls, so take_moved has to replace its contents; otherwise
        // Wrist would still be in it at the last check.
        scene.engine().world().take_moved(moved);
        std::vector<std::string> names;
        for (const Ref<Object>& object : moved) {
            names.push_back(object->name());
        }
        return names;
    };
    EXPECT_EQ(finger.world_position(), (Vec3{11, 0, 0}));
    arm.set_position({0, 100, 0});
    // Asking for the position here means that the later moves have to outdate a result already
    // worked out.
    EXPECT_EQ(finger.world_position(), (Vec3{11, 100, 0}));

    wrist.watch_moves();
    EXPECT_EQ(wrist.world_position(), (Vec3{0, 106, 0}));
    // This empties the list, so that the next check sees the coming move alone.
    listed();
    arm.set_position({0, 200, 0});
    EXPECT_THAT(listed(), ElementsAre("Wrist"));
    EXPECT_EQ(finger.world_position(), (Vec3{11, 200, 0})) << "beside a watched branch";
    EXPECT_EQ(wrist.world_position(), (Vec3{0, 206, 0}));
    scene.object("Hand").set_position({20, 0, 0});
    EXPECT_EQ(finger.world_position(), (Vec3{21, 200, 0}));
    // Wrist is the watched object and does not lie below Hand, so moving Hand lists nothing.
    EXPECT_THAT(listed(), testing::IsEmpty());
}

TEST(SceneLoads, BackgroundLoadWaitsWhileHeldAndKeepsPersistentObjects) {
    ProbeScene scene{R"(<Object name="Stays"/><Object name="Goes"/>)",
                     {{"scenes/Next.xml", R"(<Scene><Object name="New"/></Scene>)"}}};
    scene.object("Stays").keep_across_scenes();
    const auto load = scene.engine().load_scene_in_background("next");
    load->held_back = true;
    scene.wait(1);
    // A held load stops at 0.9 however long it waits, and the old scene stays current until it is
    // released.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_EQ(scene.engine().scene_name(), "Sandbox");

    load->held_back = false;
    scene.wait();
    EXPECT_TRUE(load->done);
    EXPECT_EQ(scene.engine().scene_name(), "Next");
    EXPECT_TRUE(scene.engine().find("Stays") && scene.engine().find("New"));
    EXPECT_FALSE(scene.engine().find("Goes"));
}

TEST(Routines, StepAtOnceThenOnTimeAndOnceAFrame) {
    // Tick counts once on starting. Pauses of 0.1 s add ten more in a second at either frame rate,
    // and a pause of 0 adds one for each of the 60 frames.
    for (auto [pause, rate, ticks] : {std::tuple{0.1f, 60, 11}, {0.1f, 30, 11}, {0.0f, 60, 61}}) {
        ProbeScene scene{R"(<Probe name="A"/>)"};
        scene.probe("A").start("Tick", pause);
        EXPECT_EQ(scene.probe("A").count, 1);
        scene.wait(1, rate);
        EXPECT_EQ(scene.probe("A").count, ticks) << pause << " s at " << rate;
    }
}

TEST(Routines, StopByNameAndWithTheirOwner) {
    const std::vector<void (*)(Probe&)> stops{
        [](Probe& probe) { probe.stop("Tick"); },
        [](Probe& probe) { probe.object().destroy(); },
        [](Probe& probe) { probe.object().root().hide(); },
    };
    for (const auto stop : stops) {
        ProbeScene scene{R"(<Object name="Top"><Probe name="A"/></Object>)"};
        scene.probe("A").start("Tick", 5.0f);
        // The same routine is started twice, so stopping it by name has to end both runs.
        scene.probe("A").start("Tick", 5.0f);
        stop(scene.probe("A"));
        scene.wait();
        EXPECT_EQ(scene.engine().scheduler().routine_count(), 0u);
    }
}

TEST(Lifecycle, WhatShowsItselfAgainWhileBeingDestroyedIsDisabledBeforeItGoes) {
    struct Clinger : Behaviour {
        static void describe(Description<Clinger>) {}
        // Showing the object during its own destruction enables Probe once more, so a further
        // disable must follow for the calls to stay in pairs.
        void on_destroy() override { show(); }
    };
    Sandbox scene{R"(<Object name="A"><Probe/><Clinger/></Object>)",
                  {},
                  [](platform::Registry& registry) { registry.add<Probe, Clinger>(); }};
    scene.object("A").destroy();
    scene.wait();
    EXPECT_THAT(scene.engine().system<Diary>().lines, testing::EndsWith("A:enable A:disable "));
}

TEST(Routines, OneThatHidesItsOwnerFinishesItsStep) {
    ProbeScene scene{R"(<Probe name="A"/>)"};
    scene.probe("A").start("HideAndGoOn");
    scene.object("A").show();
    scene.wait(1);
    // The step that hid the object still ran on to set 1. Showing the object again does not revive
    // the routine, or the count would be 2.
    EXPECT_EQ(scene.probe("A").count, 1);
}

TEST(Routines, ABorrowedRoutineEndsWhenItsComponentIsGone) {
    ProbeScene scene{R"(<Probe name="Runner"/><Probe name="Lender"/>)"};
    // The reference is a parameter because a coroutine keeps its own copy of those, while a
    // capture would live in the lambda.
    const auto outer = [](Ref<Probe> lender) -> Routine { co_await lender->Tick(0.1f); };
    scene.probe("Runner").start(outer(scene.probe("Lender")));
    scene.wait(0.2f);
    // The counts fall at 0, 0.1 and 0.2 s.
    EXPECT_EQ(scene.probe("Lender").count, 3);
    scene.object("Lender").destroy();
    scene.wait(1);
    // Runner is still alive, but the inner routine works on Lender's fields, so it has to end with
    // a failure instead of resuming.
    EXPECT_THAT(scene.engine().take_failures(), ElementsAre(HasSubstr("was destroyed")));
}

}  // namespace
}  // namespace test
