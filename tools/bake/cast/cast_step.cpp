#include "bake/cast/cast_step.h"

#include <memory>
#include <span>

#include "bake/cast/painter.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

template <class Value>
void add_values(const std::vector<Value>& values, Fingerprint& fingerprint) {
    fingerprint.add({reinterpret_cast<const char*>(values.data()), std::span(values).size_bytes()});
}

void add_shapes(const std::vector<Shape>& shapes, Fingerprint& fingerprint) {
    for (const Shape& shape : shapes) {
        add_values(shape.outline.points, fingerprint);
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

}  // namespace

std::vector<Job> cast_jobs(const fs::path& data_folder) {
    const fs::path folder = data_folder / "art/_cast";
    const PartLibrary library(folder);
    std::vector<Job> jobs;
    for (const Recipe& recipe : read_recipes(folder / "recipes.csv")) {
        const auto figure = std::make_shared<const Figure>(assemble(recipe, library));
        const Fingerprint inputs = fingerprint_of(*figure);
        const auto add_job = [&](const std::string& pictures, float size, auto* paint) {
            jobs.push_back({recipe.address, pictures + recipe.id + ".png", inputs,
                            PictureSize{size, size},
                            [figure, paint](const fs::path& file) { paint(*figure, file); }});
        };
        add_job("Character_Body_Icon/", body_picture_size, paint_body);
        add_job("Character_Face_Icon/", face_picture_size, paint_face);
    }
    return jobs;
}

}  // namespace bake
