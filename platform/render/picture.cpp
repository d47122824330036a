/*
 * Fills a catalogue of pictures from a table and looks them up by path. A `Picture` is a bare
 * pointer to an entry of the catalogue, so the catalogue must outlive the pictures it hands out.
 * No image is decoded here; each row is only tied to its file.
 */
#include "platform/render/picture.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/failure.h"
#include "platform/numbers.h"
#include "platform/resources/csv.h"
#include "platform/resources/resources.h"

namespace platform {

namespace {

float unit(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

float glow_opacity(Vec2 point) {
    // Halfway to the rim the squared distance is 0.25, so the opacity is 0.75 cubed, about 0.42.
    // The clamp keeps the corners, where the dot product reaches 2, from going negative.
    const float inside = unit(1 - glm::dot(point, point));
    return inside * inside * inside;
}

PictureInfo white_shape(const char* name, float side, float (*opacity)(Vec2)) {
    return {.path = name, .size = Vec2{side}, .shape = opacity};
}

PictureInfo read_row(const CsvRecord& row, const ResourceFile& catalogue) {
    constexpr std::size_t columns = 7;
    if (row.cells.size() != columns) {
        fail("{}:{}: expected {} cells", catalogue.address, row.line, columns);
    }
    const auto number = [&](int column) {
        const std::string& cell = row.cells[column];
        const std::optional<float> value = number_spelled<float>(cell);
        if (!value) {
            fail("{}:{}: \"{}\" is not a number", catalogue.address, row.line, cell);
        }
        return *value;
    };
    // The columns are the path, the width and height, then the frame's left, top, right and
    // bottom.
    return {row.cells[0], {number(1), number(2)}, {number(3), number(4), number(5), number(6)}};
}

}  // namespace

namespace stock_pictures {
const PictureInfo white = white_shape("white", 8, [](Vec2) { return 1.0f; });
const PictureInfo glow = white_shape("", 64, glow_opacity);
// Solid up to 0.69 from the middle line, then fading to nothing at 0.94.
const PictureInfo stroke =
    white_shape("", 16, [](Vec2 point) { return unit((0.94f - std::abs(point.y)) * 4); });
}  // namespace stock_pictures

Pictures::Pictures(const Resources& resources) {
    by_lower_case_path_[stock_pictures::white.path] = stock_pictures::white;
    const ResourceFile* catalogue = resources.find("pictures.csv");
    if (!catalogue) {
        return;
    }
    const std::vector<CsvRecord> rows = read_csv(catalogue->read());
    for (std::size_t row = 1; row < rows.size(); ++row) {
        PictureInfo info = read_row(rows[row], *catalogue);
        info.file = &resources.require(info.path + ".png");
        // A later row with the same path, whatever its case, replaces the earlier one.
        by_lower_case_path_[lower_case(info.path)] = info;
    }
}

Picture Pictures::find(std::string_view path) const {
    const std::string key = lower_case(path);
    auto found = by_lower_case_path_.find(key);
    if (found == by_lower_case_path_.end() && key.find('/') == std::string::npos) {
        found = by_lower_case_path_.find("ui/" + key);
    }
    return found == by_lower_case_path_.end() ? Picture{} : Picture{found->second};
}

Picture Pictures::require(std::string_view path) const {
    const Picture picture = find(path);
    if (!picture && !path.empty()) {
        fail("there is no picture \"{}\"", path);
    }
    return picture;
}

}  // namespace platform
