/*
 * Builds the parts, meshes and clips of a model out of its element tree, and later finds and poses
 * them. `ModelReader` walks the tree from the root; a `Context`, copied at each level, carries the
 * matrix, current part, colours and host sphere down to children without touching siblings. Shapes
 * are appended to the current part's mesh, in that part's space. Clips are set aside until all
 * parts exist, and shading and outlines are worked out last, on finished meshes. `load_model`
 * returns the baked model if `unbake_model` accepts it, and otherwise goes through `read_model`.
 */
#include "platform/models/model_file.h"

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <optional>

#include "platform/models/baked_model.h"
#include "platform/models/model_element.h"
#include "platform/models/shape_element.h"
#include "platform/models/shapes.h"
#include "platform/resources/resources.h"

namespace platform {
namespace {

const Matrix mirror_x = glm::scale(Matrix{1}, {-1, 1, 1});

/// The sphere that an element stands in, for things to be stuck and painted on.
struct HostSphere {
    Vec3 radii;
    Matrix matrix;

    // Where a ray from the centre meets the surface. The length of `direction` does not matter,
    // but it cannot be zero. With radii (2, 1, 1), (1, 0, 0) has length 0.5 after the division and
    // gives (2, 0, 0).
    Vec3 surface(Vec3 direction) const { return direction / glm::length(direction / radii); }
    // Dividing by the squared radii gives the gradient of the ellipsoid, which is square to the
    // surface even where the radii differ and the ray from the centre is not.
    Vec3 normal(Vec3 point) const { return glm::normalize(point / (radii * radii)); }
};

/// What an element takes over from those around it.
struct Context {
    int part = 0;
    Matrix matrix{1};
    /// Added to the names of parts, within a mirror image.
    std::string suffix;
    // Passes down through groups, parts, patches and strokes. Another shape clears it for its
    // children or, being a sphere, takes its place.
    std::optional<HostSphere> host;
    Color color;
    float glow = 0;
    float outline = 1;
    bool faceted = false;
};

float scale_of(const Matrix& matrix) {
    // The determinant is the change in volume, so its cube root is an average scale: scales of 1,
    // 2 and 4 give 2. The absolute value keeps a mirrored matrix positive.
    return std::cbrt(std::abs(glm::determinant(matrix)));
}

/// A frame on the host's surface whose -z points outward. "on" gives degrees right and up from
/// the front.
Matrix frame_on_host(const ModelElement& element, const Context& context) {
    const std::vector<float> angles = element.numbers("on", element.text("on"));
    if (!context.host || angles.size() != 2) {
        element.refuse("\"on\" needs two angles and a <Sphere> around it");
    }
    // The frame is in the sphere's own space, which is also the space that the sphere's direct
    // children are placed in. Angles of "0 0" give the point (0, 0, -radii.z).
    const Vec3 point = context.host->surface(euler({angles[1], -angles[0], 0}) * Vec3{0, 0, -1});
    return PartPose{point, look_rotation(-context.host->normal(point))}.matrix();
}

Matrix placement(const ModelElement& element, const Context& context) {
    const PartPose pose{element.vector("at", Vec3{0}), euler(element.vector("turn", Vec3{0})),
                        element.vector("scale", Vec3{1})};
    // A zero scale would leave a matrix without an inverse, which `begin_part` and `add_painted`
    // need. A negative scale is let through and mirrors.
    if (pose.scale.x * pose.scale.y * pose.scale.z == 0) {
        element.refuse("\"scale\" cannot be 0");
    }
    // "at", "turn" and "scale" work within the frame on the sphere, so at="0 0 -1" moves the
    // element one unit straight out from the surface.
    return element.has("on") ? frame_on_host(element, context) * pose.matrix() : pose.matrix();
}

void paint(MeshData& mesh, const ModelElement& element, const Context& context) {
    const Color top = element.color("top", context.color);
    const Color rim = element.color("rim", context.color);
    if (std::min({context.color.a, top.a, rim.a}) < 1) {
        element.refuse("a shape's colours cannot be see-through");
    }
    const float height = mesh.bounds.size().y;
    for (MeshVertex& vertex : mesh.vertices) {
        // The blend runs from 0 at the shape's lowest point to 1 at its highest, along its own y
        // axis before it is placed. A shape without height would divide by zero, so it keeps the
        // plain colour.
        const float rise = height > 0 ? (vertex.position.y - mesh.bounds.min.y) / height : 0;
        // The rim is whatever does not face straight along z, such as the side walls of an
        // extrusion. The limit just under 1 allows for rounding in the normals.
        const bool on_rim = element.has("rim") && std::abs(vertex.normal.z) < 0.9999f;
        vertex.rgba = vertex_color(on_rim ? rim : mix(context.color, top, rise));
        vertex.glow = context.glow;
        vertex.outline_normal *= context.outline;
    }
}

/// Adds a flat shape like a coat of paint: bent around the host, and above the lower layers.
void add_painted(MeshData& target, const MeshData& sheet, float layer, const Context& context) {
    constexpr float coat = 0.015f;
    // Divided by the scale because the matrix multiplies it again. Layer 0 rises 0.03 in the
    // part's space: at scale 2 the lift is 0.015 here. Each further layer adds 0.015.
    const float lift = coat * (layer + 2) / scale_of(context.matrix);
    if (!context.host) {
        target.append(sheet, glm::translate(context.matrix, {0, 0, -lift}));
        return;
    }
    MeshData bent;
    // Goes by way of the part's space into the sphere's own, where its centre is the origin and
    // its radii lie along the axes, as `surface` and `normal` need.
    bent.append(sheet, glm::inverse(context.host->matrix) * context.matrix);
    for (MeshVertex& vertex : bent.vertices) {
        // Only vertices are moved onto the sphere; the triangles between them stay flat. A wide
        // sheet therefore needs vertices inside its outline to follow the curve.
        const Vec3 point = context.host->surface(vertex.position);
        vertex.normal = context.host->normal(point);
        vertex.position = point + vertex.normal * coat * (layer + 2);
    }
    target.append(bent, context.host->matrix);
}

class ModelReader {
public:
    ModelData read(const ModelElement& root) {
        // The root part must exist first: a fresh `Context` points to index 0, and shapes outside
        // any `Part` land in its mesh.
        model_.parts.emplace_back();
        read_element(root, {});
        for (const ModelElement* clip : clips_) {
            add_clip(*clip);
        }
        // Has to follow the clips, whose attributes are unread until `add_clip` has run.
        root.refuse_unread();
        for (ModelPart& part : model_.parts) {
            part.mesh.find_shading();
            part.mesh.find_outline();
        }
        return std::move(model_);
    }

private:
    void read_element(const ModelElement& element, Context context) {
        if (element.name == "Clip") {
            // Only the pointer is kept, so the element tree must stay in place until `read` is
            // done.
            clips_.push_back(&element);
            return;
        }
        context.color = element.color("color", context.color);
        context.glow = element.number("glow", context.glow);
        context.outline = element.number("outline", context.outline);
        context.faceted = element.has("faceted") ? element.flag("faceted") : context.faceted;
        // Read even when there is one copy, so that the attributes count as used.
        const Matrix step =
            PartPose{element.vector("step", Vec3{0}), euler(element.vector("spin", Vec3{0}))}
                .matrix();
        Matrix local = placement(element, context);
        for (int copies = read_count(element, "repeat", 1, 1); copies > 0; --copies) {
            read_copy(element, context, local);
            if (element.flag("mirror")) {
                Context twin = context;
                twin.suffix += twin_suffix;
                // The mirror is applied after the placement, across the parent's x = 0 plane: an
                // element at x = 2 gets its twin at x = -2.
                read_copy(element, twin, mirror_x * local);
            }
            // The step is taken in the parent's space, so at="1 0 0" step="2 0 0" repeat="3" gives
            // copies at x = 1, 3 and 5. A spin likewise turns the copies around the parent's
            // origin, which sets them in a ring.
            local = step * local;
        }
    }

    void read_copy(const ModelElement& element, Context context, const Matrix& local) {
        context.matrix *= local;
        if (element.name == "Part") {
            begin_part(element, context);
        } else if (element.name != "Group") {
            add_shape(element, context);
        }
        for (const ModelElement& child : element.children) {
            read_element(child, context);
        }
    }

    /// The part takes the position and rotation. Size and mirroring go into its mesh, so that
    /// every part rests at scale 1.
    void begin_part(const ModelElement& element, Context& context) {
        const std::string name = element.text("name") + context.suffix;
        // Repeated copies of a part share one name, so the second is refused; a mirrored twin
        // passes thanks to its suffix. An empty name clashes with the root's.
        if (model_.find_part(name) >= 0) {
            element.refuse(fmt::format("there is already a part \"{}\"", name));
        }
        // Built from the y and z axes alone. What the rotation cannot hold, size and mirroring, is
        // left over in `context.matrix` below and reaches the shapes from there.
        const PartPose rest{context.matrix[3], look_rotation(context.matrix[2], context.matrix[1])};
        model_.parts.push_back({name, context.part, rest, {}, element.flag("hidden")});
        const Matrix into_part = glm::inverse(rest.matrix());
        context.part = static_cast<int>(model_.parts.size()) - 1;
        context.matrix = into_part * context.matrix;
        if (context.host) {
            // The host moves into the new part's space too, since `add_painted` combines its
            // matrix with `context.matrix`.
            context.host->matrix = into_part * context.host->matrix;
        }
    }

    void add_shape(const ModelElement& element, Context& context) {
        MeshData shape = read_shape(element, scale_of(context.matrix));
        // NaN is what normalising a zero-length normal gives, as on a shape squeezed to nothing.
        const auto is_lost = [](const MeshVertex& vertex) { return std::isnan(vertex.normal.x); };
        if (shape.empty() || std::ranges::any_of(shape.vertices, is_lost)) {
            element.refuse(fmt::format("<{}> has no surface", element.name));
        }
        if (context.faceted) {
            shape = shapes::faceted(shape);
        }
        // Painting follows faceting because the rim is picked by the normals the shape ends up
        // with.
        paint(shape, element, context);
        MeshData& target = model_.parts[context.part].mesh;
        if (element.name == "Patch" || element.name == "Stroke") {
            add_painted(target, shape, element.number("layer", 0), context);
            return;
        }
        target.append(shape, context.matrix);
        // Reached by solid shapes only; patches and strokes have returned above, so their children
        // still stand on the same sphere.
        context.host.reset();
        if (element.name == "Sphere") {
            context.host = HostSphere{element.vector("r"), context.matrix};
        }
    }

    /// A later clip replaces its namesake, so a model can change one clip of a shared set.
    void add_clip(const ModelElement& element) {
        Clip clip = read_clip(element);
        // Tracks for parts the model lacks are dropped if optional, which lets a shared clip serve
        // models with fewer parts.
        std::erase_if(clip.tracks, [&](const ClipTrack& track) {
            const bool missing = model_.find_part(track.part) < 0;
            if (missing && !track.optional) {
                element.refuse(fmt::format("the model has no part \"{}\"", track.part));
            }
            return missing;
        });
        std::erase_if(model_.clips, [&](const Clip& other) { return other.name == clip.name; });
        model_.clips.push_back(std::move(clip));
    }

    ModelData model_;
    std::vector<const ModelElement*> clips_;
};

}  // namespace

int ModelData::find_part(std::string_view name) const {
    const auto found = std::ranges::find(parts, name, &ModelPart::name);
    return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}

const Clip* ModelData::find_clip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

std::vector<Matrix> ModelData::pose(const Clip* clip, float time) const {
    std::vector<Matrix> matrices;
    for (const ModelPart& part : parts) {
        const ClipTrack* track = clip ? clip->find_track(part.name) : nullptr;
        const Matrix local = (track ? track->sample(time, part.rest) : part.rest).matrix();
        // One pass is enough because parents come before children, so the parent's matrix is
        // already in the list.
        matrices.push_back(part.parent < 0 ? local : matrices[part.parent] * local);
    }
    return matrices;
}

std::size_t ModelData::triangle_count() const {
    std::size_t count = 0;
    for (const ModelPart& part : parts) {
        count += part.mesh.triangle_count();
    }
    return count;
}

ModelData read_model(const ModelElement& source) {
    return ModelReader{}.read(source);
}

ModelData load_model(const Resources& resources, std::string_view path) {
    // The elements are read even when a bake exists, as the fingerprint is taken of them.
    const ModelElement source = load_model_elements(resources, path);
    // The bake leaves each model worked out among the assets. One whose file has changed since,
    // or that a folder of changes replaces, is built again.
    if (const ResourceFile* baked = resources.find(fmt::format("models/{}.model", path))) {
        if (std::optional<ModelData> model = unbake_model(baked->read(), fingerprint_of(source))) {
            return std::move(*model);
        }
    }
    return read_model(source);
}

}  // namespace platform
