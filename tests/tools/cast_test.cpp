/*
 * Checks how a recipe row and a library of SVG parts become a figure, how a faulty row is
 * reported, and that the shipped recipes stay distinct. The first two tests go through one helper
 * that writes the library and the row to a scratch folder, so they differ just in the row they
 * pass; the last reads the shipped recipes.
 */
#include <gmock/gmock.h>

#include "bake/cast/figure.h"
#include "platform/failure.h"
#include "platform/resources/resources.h"
#include "support/temporary_folder.h"

namespace bake {
namespace {

/// Assembles one row of recipe from a tiny library: a body with a moved and mirrored hand.
Figure assemble_row(const std::string& row) {
    const test::TemporaryFolder folder;
    folder.write("colours.csv", "Name,Colour\nred,#ff0000\nblue,#0000ff\n");
    folder.write("recipes.csv", "ID,Body,Held,Back,Hair,Palette\n" + row);
    folder.write("Body.svg", R"svg(<svg><g id="egg">
        <ellipse class="form skin" rx="10" ry="20"/>
        <g data-socket="Face"/>
        <g class="mirror"><g data-socket="Held" transform="translate(30 0) rotate(90) scale(2)"/></g>
        <g class="behind" data-socket="Back"/>
    </g></svg>)svg");
    folder.write("Held.svg", R"(<svg>
        <g id="stick"><path class="limb trim" stroke-width="3" d="M0,0 L0,-5"/></g>
        <g id="curve"><path d="M0,0 q1,1 2,0"/></g>
    </svg>)");
    folder.write("Back.svg",
                 R"(<svg><g id="disc"><ellipse class="flat blue" rx="9" ry="9"/></g></svg>)");
    return assemble(read_recipes(folder.path() / "recipes.csv").at(0), PartLibrary(folder.path()));
}

TEST(Cast, PartsTakeTheirSocketsPlaceLayerAndPalette) {
    const Figure figure = assemble_row("Egg,egg,stick,disc,,red red red blue red");
    // The disc from the socket behind comes first, then the body, then the stick and its mirrored
    // copy.
    ASSERT_EQ(figure.shapes.size(), 4U);
    EXPECT_EQ(figure.shapes[0].brush, Brush::Flat);
    EXPECT_EQ(figure.shapes[1].colour, Colour(1, 0, 0));
    EXPECT_TRUE(figure.shapes[1].in_portrait);
    // The stick ends at (0,-5). Scaled by 2 it is (0,-10), turned by 90 degrees (10,0), and moved
    // by 30 it lands at x = 40, or -40 in the mirror. The stroke of 3 doubles to 6.
    for (const auto& [index, tip] : {std::pair{2, 40.0}, {3, -40.0}}) {
        const Shape& stick = figure.shapes[index];
        EXPECT_NEAR(stick.outline.points.back().x, tip, 1e-9);
        EXPECT_NEAR(stick.width, 6, 1e-9);
        EXPECT_EQ(stick.colour, Colour(0, 0, 1));
        EXPECT_FALSE(stick.in_portrait);
    }
}

TEST(Cast, ABadRecipeNamesItsLineAndItsFault) {
    const std::pair<std::string, std::string> cases[] = {
        {"Egg,egg,sword,,,red red red red red", "Held.svg has no part \"sword\""},
        {"Egg,egg,,,bob,red red red red red", "there is no Hair socket"},
        {"Egg,egg,curve,,,red red red red red", "cannot read \"q1,1"},
        {"Egg,egg,,,,red red red red puce", "there is no colour \"puce\""},
        {"Egg,egg,,,,red", "a palette names 5 colours"},
        {"Egg,egg", "expected 6 cells"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { assemble_row(bad.first); },
                    testing::ThrowsMessage<platform::Failure>(
                        testing::HasSubstr("recipes.csv:2: " + bad.second)));
    }
}

TEST(Cast, NoTwoCharactersDifferByColourAlone) {
    std::map<decltype(FigureRecipe::parts), std::string> wearers;
    for (FigureRecipe& recipe :
         read_recipes(platform::shipped_folders().front() / "art/_cast/recipes.csv")) {
        // The key holds neither palette nor aura, so two characters that differ in nothing else
        // count as twins.
        recipe.parts.erase("Aura");
        // An entry already there is left as it is, so the message can name the earlier character.
        const auto [first, is_new] = wearers.emplace(recipe.parts, recipe.id);
        EXPECT_TRUE(is_new) << recipe.id << " is a twin of " << first->second;
    }
    EXPECT_FALSE(wearers.empty());
}

}  // namespace
}  // namespace bake
