/*
 * Lays out baked pictures in labelled grids, as numbered PNG pages for each entry of a fixed
 * table. write_contact_sheets loads the English names once, then collects and sorts the pictures
 * of each series and cuts the list into pages. write_page moves one cairo pen from cell to cell,
 * and draw_picture and draw_label work in coordinates of that cell alone. Both therefore rely on
 * the pen's transform being set anew for each cell.
 */
#include "bake/sheets/contact_sheets.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <span>

#include "bake/files.h"
#include "bake/pictures/canvas.h"
#include "platform/resources/csv.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using Words = std::map<std::string, std::string>;

// Space below each cell: the baseline lies label_size down, which leaves 9 for the tails of
// letters.
constexpr int label_height = 24;
constexpr int label_size = 15;
constexpr int gutter = 8;
// Also the page size of the silhouettes, so that series fills one page at most: 6 rows of 10.
constexpr int story_bosses = 60;

/// A series of pages that show the pictures whose paths start with one of the prefixes.
struct Series {
    std::string name;
    std::vector<std::string> prefixes;
    int cell_width = 0;
    int cell_height = 0;
    int columns = 0;
    int per_page = 0;
    bool bosses_in_black = false;
};

const std::vector<Series> all_series{
    {"bodies", {"Character_Body_Icon/"}, 250, 250, 8, 48},
    {"faces", {"Character_Face_Icon/"}, 96, 96, 20, 200},
    {"silhouettes", {"Character_Body_Icon/"}, 180, 180, 10, story_bosses, true},
    {"weapons", {"Icon/Weapon_"}, 192, 192, 7, 49},
    {"pets", {"Icon/Pet_"}, 192, 192, 6, 36},
    {"backdrops", {"Map_Image/", "Stage/"}, 180, 320, 11, 44},
};

// Maps the first cell of a record to its last, so a key that comes twice keeps the later text.
Words read_words(const fs::path& file) {
    Words words;
    for (const platform::CsvRecord& record : platform::read_csv(read_file(file))) {
        words[record.cells.front()] = record.cells.back();
    }
    return words;
}

/// The series' pictures, with "Character_2" before "Character_10".
std::vector<fs::path> pictures_of(const Series& series, const fs::path& assets) {
    std::vector<fs::path> pictures = find_sources(assets, ".png");
    std::erase_if(pictures, [&](const fs::path& file) {
        return std::ranges::none_of(series.prefixes, [&](const std::string& prefix) {
            return resource_path(file, assets).starts_with(prefix);
        });
    });
    // Must come before the cut below, which keeps the first 60 in this order.
    std::ranges::sort(pictures, [](const fs::path& left, const fs::path& right) {
        return strverscmp(left.c_str(), right.c_str()) < 0;
    });
    if (series.bosses_in_black && pictures.size() > story_bosses) {
        pictures.resize(story_bosses);
    }
    return pictures;
}

/// "7 Professor Hoot" for a picture that has a name, and otherwise its folder and file.
std::string label_of(const fs::path& picture, const Words& words) {
    const std::string id = picture.stem().string();
    const auto name = words.find("_" + id);
    if (name == words.end()) {
        return picture.parent_path().filename().string() + "/" + id;
    }
    // "Character_7" is looked up as "_Character_7" and gives "7" and the name. An id without an
    // underscore is kept whole, as npos + 1 is 0.
    return id == name->second ? id : id.substr(id.rfind('_') + 1) + " " + name->second;
}

void draw_picture(cairo_t* pen, const fs::path& file, const Series& series) {
    cairo_surface_t* picture = cairo_image_surface_create_from_png(file.c_str());
    const double width = cairo_image_surface_get_width(picture);
    const double height = cairo_image_surface_get_height(picture);
    // The smaller ratio keeps the shape and fits both ways: 500 by 250 in a cell of 250 by 250
    // gives 0.5, drawn 250 by 125 and moved down by 125.
    const double zoom = std::min(series.cell_width / width, series.cell_height / height);
    cairo_save(pen);
    // Standing on its label, however short it is.
    cairo_translate(pen, (series.cell_width - width * zoom) / 2,
                    series.cell_height - height * zoom);
    cairo_scale(pen, zoom, zoom);
    if (series.bosses_in_black) {
        cairo_set_source_rgb(pen, 0, 0, 0);
        // The picture's alpha serves as a stencil for the black source, so only its outline shows.
        cairo_mask_surface(pen, picture, 0, 0);
    } else {
        cairo_set_source_surface(pen, picture, 0, 0);
        cairo_paint(pen);
    }
    cairo_restore(pen);
    cairo_surface_destroy(picture);
}

void draw_label(cairo_t* pen, const std::string& label, const Series& series) {
    cairo_text_extents_t extents;
    cairo_set_font_size(pen, label_size);
    cairo_text_extents(pen, label.c_str(), &extents);
    // Measured at full size, then shrunk to fit: a label 184 wide in a cell of 96 is held to 92,
    // and size 15 becomes 7.5. The size set above undoes the shrinking of the label before.
    const double width = std::min(extents.x_advance, series.cell_width - 4.0);
    cairo_set_font_size(pen, label_size * width / extents.x_advance);
    cairo_move_to(pen, (series.cell_width - width) / 2, series.cell_height + label_size);
    cairo_set_source_rgb(pen, 1, 1, 1);
    cairo_show_text(pen, label.c_str());
}

void write_page(std::span<const fs::path> pictures, const Series& series, const Words& words,
                const fs::path& file) {
    const int count = static_cast<int>(pictures.size());
    const int column_width = series.cell_width + gutter;
    const int row_height = series.cell_height + label_height;
    // Rounds up, so a last page of 41 pictures in 8 columns gets 6 rows.
    const int rows = (count + series.columns - 1) / series.columns;
    const Canvas canvas(series.columns * column_width, rows * row_height);
    cairo_t* pen = canvas.pen();
    cairo_set_source_rgb(pen, 0.42, 0.45, 0.62);
    cairo_paint(pen);
    cairo_select_font_face(pen, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    for (int index = 0; index < count; ++index) {
        // Translations add up, so each cell starts again from the page's corner.
        cairo_identity_matrix(pen);
        const int left = index % series.columns * column_width + gutter / 2;
        const int top = index / series.columns * row_height;
        cairo_translate(pen, left, top);
        draw_picture(pen, pictures[index], series);
        draw_label(pen, label_of(pictures[index], words), series);
    }
    canvas.save(file);
}

}  // namespace

void write_contact_sheets(const Folders& folders, const fs::path& destination) {
    const Words words = read_words(folders.data / "terms/English.csv");
    fs::create_directories(destination);
    for (const Series& series : all_series) {
        const std::vector<fs::path> pictures = pictures_of(series, folders.assets);
        std::span<const fs::path> rest = pictures;
        // A series without pictures writes no page; 100 bodies give pages of 48, 48 and 4.
        for (int page = 1; !rest.empty(); ++page) {
            const auto count = std::min<std::size_t>(series.per_page, rest.size());
            write_page(rest.first(count), series, words,
                       destination / fmt::format("{}_{}.png", series.name, page));
            rest = rest.subspan(count);
        }
    }
}

}  // namespace bake
