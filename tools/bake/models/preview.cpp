/*
 * Lays models out in equal cells on one sheet, row by row, and writes it as a PNG. Each picture is
 * a posed model merged into one mesh and drawn in perspective, by a painter that all cells share.
 */
#include "bake/models/preview.h"

#include <glm/trigonometric.hpp>

#include "bake/models/posed_mesh.h"
#include "bake/models/toon_painter.h"
#include "platform/failure.h"
#include "platform/models/toon.h"
#include "platform/resources/resources.h"

namespace bake {
namespace {

using namespace platform;

constexpr int sheet_width = 1920;
constexpr int frames_a_strip = 12;
constexpr Color backdrop = Color::bytes(0xa8, 0xd4, 0xe8);
constexpr Color guide = Color::bytes(0x86, 0xb0, 0xcc);

struct Lens {
    Vec3 position;
    // In degrees, over the height of the frame.
    float field_of_view;
    float height_per_width;
    /// The share of the frame, from the bottom, that is controls or ground.
    float covered;
    int columns;
};
constexpr Lens first_person{{0, 0, 0}, 50, float{canvas_height} / canvas_width, 0.26f, 7};
constexpr Lens portrait{{0, 2.3f, -16}, 20, 1, 0.1f, 4};

void draw_frame(ToonPainter& painter, const MeshData& mesh, const Lens& lens, Rect frame) {
    constexpr float nearest = 0.1f;
    // Texels a unit at distance 1. The portrait's 20 degrees over a frame 478 high give 239 /
    // tan(10) = about 1355, so at distance 16 a unit covers about 85 texels.
    const float focal_length = frame.size().y / 2 / std::tan(glm::radians(lens.field_of_view / 2));
    const Projection perspective = [&](Vec3 point) {
        point -= lens.position;
        // The limit keeps points beside or behind the lens from dividing by zero or turning over.
        const float nearness = 1 / std::max(point.z, nearest);
        return Vec3{frame.centre() + Vec2{point.x, -point.y} * focal_length * nearness, nearness};
    };
    painter.fill(frame, backdrop);
    painter.fill({{frame.min.x, frame.max.y - frame.size().y * lens.covered}, frame.max}, guide);
    painter.draw(mesh, perspective, toon::outline_width, frame);
}

}  // namespace

void write_preview(const Preview& preview, const std::filesystem::path& data_folder) {
    const Resources resources{{data_folder}};
    // The first model picks the lens for the whole sheet.
    const Lens& lens = preview.models.front().starts_with("Weapon/") ? first_person : portrait;
    const int frames = preview.clip.empty() ? 1 : frames_a_strip;
    const int columns = preview.clip.empty() ? lens.columns : frames;
    // Rounds up: 5 models in 4 columns take (5 + 3) / 4 = 2 rows. With a clip, each model takes
    // one row.
    const int rows = (static_cast<int>(preview.models.size()) * frames + columns - 1) / columns;
    const int cell_width = sheet_width / columns;
    const Vec2 cell = Vec2{1, lens.height_per_width} * static_cast<float>(cell_width);
    ToonPainter painter{sheet_width, static_cast<int>(rows * cell.y)};
    int place = 0;
    for (const std::string& path : preview.models) {
        const ModelData model = load_model(resources, path);
        const Clip* clip = model.find_clip(preview.clip);
        if (!clip && !preview.clip.empty()) {
            fail("{} has no clip \"{}\"", path, preview.clip);
        }
        fmt::print("{}: {} triangles\n", path, model.triangle_count());
        for (int frame = 0; frame < frames; ++frame, ++place) {
            // Dividing by 11 rather than 12 puts the last frame exactly at the clip's end.
            const float time = clip ? clip->length * frame / (frames - 1) : 0;
            // Whole division: with 4 columns, place 5 is column 1 of row 1, counted from 0.
            const Vec2 corner = Vec2{place % columns, place / columns} * cell;
            // The inset of a texel leaves transparent lines between the frames.
            draw_frame(painter, posed_mesh(model, model.pose(clip, time)), lens,
                       {corner + 1.0f, corner + cell - 1.0f});
        }
    }
    painter.write_png(preview.file);
}

}  // namespace bake
