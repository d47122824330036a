#pragma once

#include <glm/ext/vector_float4.hpp>

#include <array>
#include <forward_list>
#include <span>
#include <variant>
#include <vector>

#include "platform/render/lighting.h"
#include "platform/render/paint.h"
#include "platform/render/picture.h"
#include "platform/render/text.h"

namespace platform {

struct MeshData;

inline constexpr Rect whole_picture{{0, 0}, {1, 1}};

/// How far before and behind the canvas something on it may reach, in canvas pixels.
inline constexpr float canvas_reach = 8192;

/// A way of looking at the world. The default looks straight at the canvas.
struct View {
    /// From the world to canvas pixels in x and y and to -1 (near) to 1 (far) in z, all times w.
    Matrix projection{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1 / canvas_reach, 0}, {0, 0, 0, 1}};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    /// Whether nearer meshes hide what is drawn after them.
    bool spatial = false;
};

/// What all entries of a draw list have.
struct DrawItem {
    Rect clip;
    /// Entries of one space are tested against each other's depth; 0 is flat.
    int space = 0;
};

struct QuadItem : DrawItem {
    /// Projected. For a rectangle: lower left, lower right, upper right, upper left.
    std::array<glm::vec4, 4> corners;
    std::array<Vec2, 4> uv;
    Rect bounds;
    const PictureInfo* picture = nullptr;
    Paint paint;
    bool rectangle = true;
};

struct TextItem : DrawItem {
    const TextLayout* layout = nullptr;
    TextStyle style;
    Matrix projection;
};

/// How a mesh is painted.
struct MeshPaint {
    Color tint;
    float grey = 0;
    /// From 0 to 1 for plain white.
    float flash = 0;
    /// In units of the world. On screen it is kept between a hairline and a bold stroke.
    float outline = 0;
    /// Light of its own, added to what it reflects.
    Color emission{0, 0, 0};
};

struct MeshItem : DrawItem {
    const MeshData* mesh = nullptr;
    MeshPaint paint;
    Matrix projection;
    /// From the mesh's space to the viewer's: x right, y up, z away.
    glm::mat3 facing;
    /// The outline's width in canvas pixels, times w.
    float outline = 0;
    /// Null for the standard shading.
    const Lighting* lighting = nullptr;
    /// Where the mesh stands, measured as the lighting's places are.
    Vec3 place{0};
};

/// One frame's drawing, from back to front, with whatever cannot be seen already left out. It needs
/// no graphics context. Layouts and meshes are not copied and must last until the list is drawn.
class DrawList {
public:
    using Item = std::variant<QuadItem, TextItem, MeshItem>;

    void clear();

    /// Applies to what is added from now on, as does the clip rectangle.
    void set_view(const View& view);
    /// Lasts until the view is next set.
    void set_lighting(const Lighting& lighting) { lighting_ = &lightings_.emplace_front(lighting); }
    const View& view() const { return view_; }
    void set_clip(const Rect& clip) { clip_ = clip.intersection(whole_canvas); }

    /// `uv` is the part of the picture to show, in fractions with y up.
    void picture(Picture picture, const Matrix& matrix, const Rect& area, const Paint& paint,
                 const Rect& uv = whole_picture);

    /// Stretches the middle and leaves the frame as it is, unless the area is too small for it.
    void sliced(Picture picture, const Matrix& matrix, const Rect& area, const Paint& paint);

    /// Repeats the picture at its natural size from the upper left corner.
    void tiled(Picture picture, const Matrix& matrix, const Rect& area, const Paint& paint);

    /// Shows `amount` (0 to 1) of the picture. A straight fill of a nine-slice keeps its frame.
    void filled(Picture picture, const Matrix& matrix, const Rect& area, const Paint& paint,
                Fill direction, float amount);

    /// The middle of the layout's box goes to the matrix's origin.
    void text(const TextLayout& layout, const Matrix& matrix, const TextStyle& style);

    /// A ribbon that faces the viewer, through points of the world.
    void line(std::span<const Vec3> points, float start_width, float end_width, const Paint& paint);

    /// Begins a group of meshes that hide each other but cover all that was added before. In a
    /// spatial view all meshes are one group already.
    void begin_solid();
    void mesh(const MeshData& mesh, const Matrix& matrix, const MeshPaint& paint);

    const std::vector<Item>& items() const { return items_; }
    int space_count() const { return space_count_; }

private:
    DrawItem placement() const { return {clip_, view_.spatial ? space_count_ : 0}; }
    bool hides(const Paint& paint) const { return paint.color.a <= 0 || clip_.empty(); }
    void add_quad(QuadItem& quad);
    void add_rectangle(Picture picture, const Matrix& projection, const Rect& area,
                       const Paint& paint, const Rect& uv);
    void add_slices(Picture picture, const Matrix& matrix, const Rect& area, const Paint& paint,
                    const Rect& shown);
    void add_sector(Picture picture, const Matrix& matrix, const Rect& area, const Paint& paint,
                    float turns);

    std::vector<Item> items_;
    View view_;
    std::forward_list<Lighting> lightings_;
    const Lighting* lighting_ = nullptr;
    Rect clip_ = whole_canvas;
    int space_count_ = 0;
};

}  // namespace platform
