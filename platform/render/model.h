#pragma once

#include <memory>
#include <string>

#include "platform/render/drawable.h"

namespace platform {

class FieldSource;
struct ModelData;

/// A model as a field names it. A scene that names a missing or malformed one does not load.
struct ModelFile {
    std::string path;
    std::shared_ptr<const ModelData> data;
};

void parse_field(ModelFile& field, std::string_view text, const FieldSource& source);
Value field_value(const ModelFile& field);

/// A toon-shaded figure. Each named part of its file becomes an object below this one, which clips
/// and code can move or hide. On the canvas it is seen straight on, in its place in the draw order.
class Model : public Drawable {
public:
    enum class Shape { None, Box, Sphere, Cylinder, Cone, Capsule };

    static void describe(Description<Model> type);

    /// From 0 to 1 for plain white.
    float flash = 0;
    /// Multiplies the outline's width; 0 for none.
    float outline = 1;
    /// Light of its own, which shows in the dark too. `color` is what it reflects.
    Color emission{0, 0, 0};

    /// Replaces the figure and its parts.
    void set_file(std::string_view path);

    /// The parts and clips; no parts when there is neither a file nor a shape.
    const ModelData& data();

    /// The objects of `data().parts`, in that order. The first is this component's own object.
    const std::vector<Ref<Object>>& parts();
    /// A failure when there is none of that name.
    Object& part(std::string_view name);

    void draw(DrawList& list, const Paint& paint) override;
    bool is_solid() const override { return true; }

private:
    void on_create() override { parts(); }
    Object& make_part(int index, const std::vector<Object*>& written);

    ModelFile file_;
    /// In place of a file: one white shape of this size, to be coloured with `color`.
    Shape shape_ = Shape::None;
    Vec3 size_{1};
    std::vector<Ref<Object>> parts_;
};

}  // namespace platform
