/*
 * Turns the recipe table into picture jobs, a body and a face for each recipe, and then adds an
 * icon for each row of the daily table. Figures are assembled while the jobs are listed, because
 * their fingerprints are taken from the finished shapes; painting waits until a job's function is
 * called. The daily icons come last, since they are copied from the body jobs already in the list.
 */
#include "bake/cast/cast_step.h"

#include <algorithm>
#include <memory>
#include <span>

#include "bake/cast/painter.h"
#include "bake/files.h"
#include "platform/failure.h"
#include "platform/resources/csv.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* body_pictures = "Character_Body_Icon/";

// Adds the elements' raw bytes, so Value must hold no pointers or padding, or equal figures could
// get different fingerprints.
template <class Value>
void add_values(const std::vector<Value>& values, Fingerprint& fingerprint) {
    fingerprint.add({reinterpret_cast<const char*>(values.data()), std::span(values).size_bytes()});
}

void add_shapes(const std::vector<Shape>& shapes, Fingerprint& fingerprint) {
    for (const Shape& shape : shapes) {
        add_values(shape.outline.points, fingerprint);
        // With everything as double there is no padding between the values. The inlay's size goes
        // in ahead of its shapes, which tells a shape inside an inlay from the same shape beside
        // it.
        add_values<double>({shape.colour.r, shape.colour.g, shape.colour.b, shape.opacity,
                            shape.width, double(shape.brush), double(shape.outline.closed),
                            double(shape.in_portrait), double(shape.inlay.size())},
                           fingerprint);
        add_shapes(shape.inlay, fingerprint);
    }
}

/// Taken from the assembled figure, so that redrawing a part redoes only those who wear it.
Fingerprint fingerprint_of(const Figure& figure) {
    Fingerprint fingerprint;
    add_values<Point>({figure.face.low, figure.face.high, Point(figure.size)}, fingerprint);
    add_shapes(figure.shapes, fingerprint);
    add_shapes(figure.aura, fingerprint);
    return fingerprint;
}

/// The daily panel asks for a boss by its row of the table, so each row gets that boss's body.
void add_daily_bosses(const fs::path& table, std::vector<Job>& jobs) {
    const auto records = platform::read_csv(read_file(table));
    // Record 0 is the heading, so the first boss has index 1 and its icon ends in "_0.png".
    for (std::size_t index = 1; index < records.size(); ++index) {
        const auto& [line, cells] = records[index];
        const std::vector<std::string>& columns = records.front().cells;
        const std::size_t column = std::ranges::find(columns, "BossMonster") - columns.begin();
        // A row too short to reach the column gives an empty name, which is looked up like the
        // others.
        const std::string boss = column < cells.size() ? cells[column] : "";
        const auto body = std::ranges::find(jobs, body_pictures + boss + ".png", &Job::output);
        if (body == jobs.end()) {
            platform::fail("{}:{}: BossMonster \"{}\" has no recipe", table.string(), line, boss);
        }
        // Copied before the push_back, which may move the jobs and leave the iterator invalid.
        Job icon = *body;
        icon.output = fmt::format("Icon/DailyDungeon_Character_{}.png", index - 1);
        jobs.push_back(std::move(icon));
    }
}

}  // namespace

std::vector<Job> cast_jobs(const fs::path& data_folder) {
    const fs::path folder = data_folder / "art/_cast";
    const PartLibrary library(folder);
    std::vector<Job> jobs;
    for (const FigureRecipe& recipe : read_recipes(folder / "recipes.csv")) {
        // Both jobs hold a share of the figure, which keeps it alive after this loop until they
        // have been run.
        const auto figure = std::make_shared<const Figure>(assemble(recipe, library));
        const Fingerprint inputs = fingerprint_of(*figure);
        const auto add_job = [&](const std::string& pictures, float size, auto* paint) {
            jobs.push_back({recipe.address, pictures + recipe.id + ".png", inputs,
                            PictureSize{size, size},
                            [figure, paint](const fs::path& file) { paint(*figure, file); }});
        };
        add_job(body_pictures, body_picture_size, paint_body);
        add_job("Character_Face_Icon/", face_picture_size, paint_face);
    }
    add_daily_bosses(data_folder / "tables/Map_Daily.csv", jobs);
    return jobs;
}

}  // namespace bake
