/*
 * Feeds scene XML to the loader and checks the objects it builds or the complaint it records. The
 * first two tests cover styles, repeats, fragments and templates, which are merged or copied into
 * ordinary objects. The last two cover faulty files: the constructor does not throw, and the
 * failure is read from the engine afterwards.
 */
#include <gmock/gmock.h>

#include "probe.h"

namespace test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(SceneFiles, WriteOutStylesFragmentsAndRepeats) {
    // The index starts at 1, so Gold stands at 0 and Iron at (2 - 1) * 90 = 90. The Probe written
    // here and the one in the fragment end up as one component, and so do the two named Dot.
    ProbeScene scene{R"xml(
        <Style name="wild" mood="Wild" count="1"/>
        <Repeat values="Gold Iron" from="1">
          <Object name="${value}" at="${(i - 1) * 90} 0" use="chip" label="${value} chip">
            <Probe style="wild" count="${i // 2}"/>
            <Probe name="Dot" pair="1 2.5"/>
          </Object>
        </Repeat>)xml",
                     {{"scenes/parts/chip.xml", R"(<Fragment label="">
                        <Probe name="Chip" words="${label}" other="@Dot"><Probe name="Dot" count="4"/></Probe>
                       </Fragment>)"}}};
    const Probe& iron = scene.probe("Iron");
    EXPECT_EQ(iron.object().position().x, 90);
    EXPECT_EQ(iron.words, "Iron chip");
    EXPECT_EQ(iron.mood, Mood::Wild);
    // Rounding down 1 / 2 gives 0, which must win over the style's count of 1.
    EXPECT_EQ(scene.probe("Gold").count, 0);
    // Gold has a Dot as well, so the reference has to resolve within the object that uses the
    // fragment.
    EXPECT_EQ(iron.other->path(), "Iron/Dot");
    EXPECT_EQ(iron.other->get<Probe>().count, 4);
    // The pair comes from the scene and the count of 4 from the fragment, which shows that both
    // were applied to the same Dot.
    EXPECT_EQ(iron.other->get<Probe>().pair[1], 2.5f);
}

TEST(SceneFiles, TemplatesStayInertUntilCopied) {
    ProbeScene scene{
        R"(<Probe name="Maker" other="Prefabs/coin"/>)",
        {{"templates/Prefabs/Coin.xml", R"(<Template><Probe name="Coin"/></Template>)"}}};
    EXPECT_THAT(scene.take_diary(), testing::Not(HasSubstr("Coin")));
    scene.probe("Maker").other->copy_at({1, 2, 0});
    // Copying creates and enables at once, while the start call waits for a frame that this test
    // does not run.
    EXPECT_EQ(scene.take_diary(), "Coin(Clone):create Coin(Clone):enable ");
}

TEST(SceneFiles, MistakesNameFileAndLineAndLoadNothing) {
    for (auto [line, complaint] : {
             std::pair{R"(<Prob name="A"/>)", "unknown component \"Prob\""},
             {R"(<Probe name="A" cont="1"/>)", "no field \"cont\""},
             {R"(<Probe name="A" count="many"/>)", "not a whole number"},
             {R"(<Probe name="A" count="3000000000"/>)", "too large"},
             {R"(<Probe name="A" mood="Sad"/>)", "not one of: Calm Wild"},
             {R"(<Probe name="A" pair="1"/>)", "expected 2"},
             {R"(<Probe name="A" other="@Nobody"/>)", "no object \"@Nobody\""},
             {R"(<Probe name="A" other="@B"/><Object name="B"/><Object name="B"/>)",
              "more than one"},
             {R"(<Probe name="A" action="Probe.Jump"/>)", "no handler or routine \"Jump\""},
             {R"(<Probe name="A" other="../secret"/>)", "may not leave the data folders"},
             {R"(<Probe name="A" style="bold_as_brass"/>)", "unknown style"},
             {R"(<Object name="A" at="${x} 0"/>)", "\"x\" is not a number"},
             {R"(<Include file="nowhere.xml"/>)", "missing resource"},
             {R"(<Object name="A">)", "mismatch"},
         }) {
        ProbeScene scene{fmt::format("<Object name=\"Fine\"/>\n{}", line)};
        EXPECT_THAT(
            scene.engine().take_failures(),
            ElementsAre(AllOf(HasSubstr("data/scenes/Sandbox.xml:2: "), HasSubstr(complaint))));
        EXPECT_TRUE(scene.engine().roots().empty()) << line;
    }
}

TEST(SceneFiles, AFileThatIncludesItselfIsAnError) {
    ProbeScene scene{
        R"(<Include file="loop.xml"/>)",
        {{"scenes/parts/loop.xml", R"(<Fragment><Include file="loop.xml"/></Fragment>)"}}};
    // The loop ends in a single failure instead of nesting until the stack runs out.
    EXPECT_THAT(scene.engine().take_failures(), ElementsAre(HasSubstr("include itself")));
}

}  // namespace
}  // namespace test
