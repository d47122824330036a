/*
 * Turns a model file, or a single basic shape, into a tree of scene objects and draws one mesh for
 * each. `data()` supplies the plan and `parts()` matches it with objects, adopting children that
 * the scene already wrote. `parts_` runs parallel to `data().parts`, so an index means the same
 * part in both. Drawing makes no objects itself: it relies on creation or `set_file` having called
 * `parts()` before.
 */
#include "platform/render/model.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/matrix_access.hpp>

#include <algorithm>

#include "platform/failure.h"
#include "platform/models/model_file.h"
#include "platform/models/shapes.h"
#include "platform/models/toon.h"
#include "platform/render/art.h"
#include "platform/render/draw_list.h"
#include "platform/scene/describe.h"

namespace platform {

constexpr std::string_view enumerators(Model::Shape) {
    return "none box sphere cylinder cone capsule";
}

namespace {

// A box takes the full size and a sphere its three halves. The other shapes take x as their
// diameter and y as their height, and ignore z.
MeshData primitive(Model::Shape shape, Vec3 size) {
    constexpr int sides = 20;
    switch (shape) {
        case Model::Shape::Box:
            return shapes::box(size);
        case Model::Shape::Sphere:
            return shapes::sphere(size / 2.0f, sides);
        case Model::Shape::Cylinder:
            return shapes::cylinder(size.x / 2, size.y, sides);
        case Model::Shape::Cone:
            return shapes::cone(size.x / 2, size.y, sides);
        case Model::Shape::Capsule:
            return shapes::capsule(size.x / 2, size.y, sides);
        case Model::Shape::None:
            break;
    }
    return {};
}

/// Objects on the canvas are often scaled in x and y alone, and placed at any z. This gives a
/// figure among them its thickness back and brings it to the canvas.
Matrix onto_canvas(const Matrix& world) {
    // Rows measure the stretch along the world's axes, columns along the figure's own. A figure
    // turned inside a parent scaled by (100, 100, 1) still gives 100, 100 and 1 here, and so a
    // thickening of 100.
    const auto stretch = [&](int axis) { return glm::length(Vec3{glm::row(world, axis)}); };
    const float thickening = stretch(2) > 0 ? std::max(stretch(0), stretch(1)) / stretch(2) : 1;
    // glm multiplies on the right, so the move to z = 0 is applied first and the thickening then
    // works about the figure's own origin.
    return glm::translate(glm::scale(Matrix{1}, {1, 1, thickening}), {0, 0, -world[3].z});
}

}  // namespace

void parse_field(ModelFile& field, std::string_view text, const FieldSource& source) {
    field = {std::string{text}, text.empty() ? nullptr : source.engine().system<Art>().model(text)};
}

Value field_value(const ModelFile& field) {
    return field.path;
}

void Model::describe(Description<Model> type) {
    Drawable::describe(type);
    declare(type, "file", &Model::file_);
    declare(type, "shape", &Model::shape_);
    declare(type, "size", &Model::size_);
    declare(type, "parts", &Model::parts_);
    DECLARE(type, flash, outline, emission);
}

void Model::set_file(std::string_view path) {
    file_ = {std::string{path}, engine().system<Art>().model(path)};
    // The list is emptied before any part is touched, so `parts()` below builds anew even when the
    // new file has as many parts as the old. The first entry is this component's own object, which
    // is not its own child and so stays.
    for (const Ref<Object>& part : std::exchange(parts_, {})) {
        if (part && part->parent() == &object()) {
            // Out of the way at once, so that a look-up by name finds the new part.
            part->hide();
            // Once detached it is no longer among the children that `parts()` searches, and cannot
            // be adopted again.
            part->set_parent(nullptr);
            part->destroy();
        }
    }
    parts();
}

const ModelData& Model::data() {
    // The made data is kept in `file_`, so later calls do not look at the shape and size again.
    if (!file_.data) {
        ModelData made;
        if (shape_ != Shape::None) {
            made.parts.push_back({.mesh = primitive(shape_, size_)});
            made.parts.back().mesh.find_shading();
            made.parts.back().mesh.find_outline();
        }
        file_.data = std::make_shared<const ModelData>(std::move(made));
    }
    return *file_.data;
}

const std::vector<Ref<Object>>& Model::parts() {
    if (parts_.size() != data().parts.size()) {
        // Taken before any part is added, so that only what the scene wrote can be adopted.
        const std::vector<Object*> written = object().children();
        parts_.clear();
        for (int index = 0; index < std::ssize(data().parts); ++index) {
            parts_.emplace_back(index == 0 ? object() : make_part(index, written));
        }
    }
    return parts_;
}

Object& Model::make_part(int index, const std::vector<Object*>& written) {
    const ModelPart& plan = data().parts[index];
    // Reads the list while `parts()` is still filling it, so a parent has to come before its
    // children in the data.
    Object& parent = *parts_[plan.parent];
    // A child that the scene wrote under a part's name becomes that part, with all it carries.
    const auto namesake = std::ranges::find(written, plan.name, &Object::name);
    Object& part = namesake != written.end() ? **namesake : parent.add_child(plan.name);
    // An adopted child was written directly below the model, though the file may place it deeper.
    if (part.parent() != &parent) {
        part.set_parent(&parent);
    }
    part.set_position(plan.rest.position);
    part.set_rotation(plan.rest.rotation);
    part.set_scale(plan.rest.scale);
    if (plan.hidden) {
        part.hide();
    }
    return part;
}

Object& Model::part(std::string_view name) {
    const int index = data().find_part(name);
    if (index < 0) {
        fail("the model \"{}\" has no part \"{}\"", file_.path, name);
    }
    return *parts()[index];
}

void Model::draw(DrawList& list, const Paint& paint) {
    const Matrix& world = object().world_matrix();
    const Matrix placing = list.view().spatial ? Matrix{1} : onto_canvas(world);
    // The column is a direction, with w = 0, so the move in `placing` drops out. Its length is the
    // figure's scale along its own y axis, with which the outline grows.
    const float scale = glm::length(Vec3{placing * world[1]});
    const MeshPaint mesh_paint{paint.color, paint.grey, flash,
                               outline * toon::outline_width * scale, emission};
    list.begin_solid();
    for (std::size_t index = 0; index < std::min(parts_.size(), data().parts.size()); ++index) {
        if (const Object* part = parts_[index].get(); part && part->is_shown()) {
            list.mesh(data().parts[index].mesh, placing * part->world_matrix(), mesh_paint);
        }
    }
}

}  // namespace platform
