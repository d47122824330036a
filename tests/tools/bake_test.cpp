/*
 * Runs the picture step on a tiny art folder and checks the pictures, the list of their sizes and
 * how many are made again. The fixture writes a shared part, a panel that uses it and a dot on its
 * own. Each bake is a full run over the same folders, so what one run leaves behind decides how
 * much the next one does, and the order of edits and runs within a test matters.
 */
#include <cairo.h>
#include <gmock/gmock.h>

#include "bake/files.h"
#include "bake/pictures/picture_step.h"
#include "bake/runner.h"
#include "support/temporary_folder.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string svg(const std::string& attributes, const std::string& content) {
    return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + content + "</svg>";
}

// A gradient with one stop paints the patch in a single flat colour. The panel has an element with
// the id "paint" too, so the colour is right only if the reference is resolved inside the part's
// own file.
std::string patch(const std::string& colour) {
    return svg("", "<linearGradient id='paint'><stop stop-color='" + colour +
                       "'/></linearGradient><rect id='patch' width='20' height='10' "
                       "fill='url(#paint)'/>");
}

class PictureBake : public testing::Test {
protected:
    PictureBake() {
        folder.write("data/art/_parts/patch.svg", patch("red"));
        folder.write("data/art/ui/panel.svg",
                     svg("width='20' height='10' data-density='2' data-slice='1 2 3 4'",
                         "<g id='paint'/><use href='../_parts/patch.svg#patch'/>"));
        folder.write("data/art/dot.svg", svg("viewBox='0 0 4 4'", "<circle r='4'/>"));
    }

    Report bake() const {
        return run({{"pictures", picture_jobs}},
                   {folder.path() / "data", assets, folder.path() / "code"});
    }

    /// The colour, as 0xAARRGGBB, of the panel's last texel.
    std::uint32_t panel_corner() const {
        cairo_surface_t* image =
            cairo_image_surface_create_from_png((assets / "ui/panel.png").c_str());
        // 20 by 10 at density 2 must give 40 by 20 texels. At any other size the result is 0,
        // which matches no expected colour, and no texel is read.
        const bool is_dense = cairo_image_surface_get_width(image) == 40 &&
                              cairo_image_surface_get_height(image) == 20;
        const auto* texels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image));
        const std::uint32_t corner = is_dense ? texels[40 * 20 - 1] : 0;
        cairo_surface_destroy(image);
        return corner;
    }

    test::TemporaryFolder folder;
    // Must stay below the folder, whose path its initialiser reads.
    std::filesystem::path assets = folder.path() / "assets";
};

TEST_F(PictureBake, DrawsSharedPartsAtDensityAndListsNaturalSizes) {
    EXPECT_THAT(bake().errors, ElementsAre());
    EXPECT_EQ(panel_corner(), 0xffff0000);
    // The panel is listed at 20 by 10 and not at its 40 by 20 texels; the dot takes 4 by 4 from
    // its viewBox.
    EXPECT_EQ(read_file(assets / "pictures.csv"),
              "Path,Width,Height,Left,Top,Right,Bottom\ndot,4,4,0,0,0,0\nui/panel,20,10,1,2,3,4\n");
}

TEST_F(PictureBake, RedoesOnlyWhatChangedAndRemovesWhatLostItsSource) {
    EXPECT_EQ(bake().made, 2);
    EXPECT_EQ(bake().made, 0);

    folder.write("data/art/_parts/patch.svg", patch("blue"));
    // Only the panel uses the patch, so the dot is left alone.
    EXPECT_EQ(bake().made, 1);
    EXPECT_EQ(panel_corner(), 0xff0000ff);

    std::filesystem::remove(assets / "dot.png");
    // A missing output is made again although its source has not changed.
    EXPECT_EQ(bake().made, 1);

    folder.write("code/pictures/step.cpp", "// edited");
    // An edit to the step's code redoes both pictures.
    EXPECT_EQ(bake().made, 2);

    std::filesystem::remove(folder.path() / "data/art/dot.svg");
    EXPECT_EQ(bake().removed, 1);
    EXPECT_FALSE(exists(assets / "dot.png"));
}

TEST_F(PictureBake, NamesABrokenSourceEveryTimeAndKeepsTheOtherPictures) {
    bake();
    const std::string size = "viewBox='0 0 4 4'";
    const std::pair<std::string, std::string> cases[] = {
        {"<svg>\n<g></svg>", "dot.svg:2:"},
        {svg("", ""), "dot.svg: the picture needs a width"},
        {svg(size + " data-slice='3 0 3 0'", ""), "dot.svg: the borders"},
        {svg(size, "<use href='_gone.svg#a'/>"), "dot.svg: there is no file"},
        {svg(size, "<use href='_parts/patch.svg#gone'/>"), "dot.svg: there is no element"},
        {"<html " + size + "/>", "dot.svg: "},
    };
    for (const auto& [source, error] : cases) {
        folder.write("data/art/dot.svg", source);
        EXPECT_THAT(bake().errors, ElementsAre(HasSubstr(error)));
        // Nothing has changed since the run before, yet the error has to come again: a failed
        // source must not count as done.
        EXPECT_THAT(bake().errors, ElementsAre(HasSubstr(error)));
        EXPECT_TRUE(exists(assets / "ui/panel.png"));
    }
}

}  // namespace
}  // namespace bake
