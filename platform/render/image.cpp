/*
 * Draws pictures in the interface and in the world. `Image` settles its rectangle from its size,
 * its pivot and the picture's proportions, then hands it to the list call for its mode. `Sprite`
 * takes its rectangle from the picture and its pixels per unit. Both mirror through the matrix
 * from `PictureHolder`, so the rectangle itself stays unflipped.
 */
#include "platform/render/image.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/render/art.h"
#include "platform/render/draw_list.h"
#include "platform/scene/describe.h"

namespace platform {

constexpr std::string_view enumerators(Image::Mode) {
    return "sliced simple tiled filled";
}

constexpr std::string_view enumerators(Fill) {
    return "right left up down clockwise anticlockwise";
}

void PictureHolder::set_picture(std::string_view path) {
    picture = holder().engine().system<Art>().pictures.require(path);
}

bool PictureHolder::try_set_picture(std::string_view path) {
    picture = holder().engine().system<Art>().pictures.find(path);
    return static_cast<bool>(picture);
}

Matrix PictureHolder::flipped_matrix(Vec2 centre) const {
    const Matrix& matrix = holder().world_matrix();
    if (!flip_x && !flip_y) {
        return matrix;
    }
    const Vec3 flips{flip_x, flip_y, 0};
    // On a flipped axis x becomes 2 * centre - x: about a centre of 30, 10 goes to 50. An axis
    // without a flip moves by 0 and scales by 1.
    return glm::scale(glm::translate(matrix, 2.0f * flips * Vec3{centre, 0}), 1.0f - 2.0f * flips);
}

void Image::describe(Description<Image> type) {
    Widget::describe(type);
    DECLARE(type, picture, flip_x, flip_y, mode, fill, amount, keep_aspect);
}

Vec2 Image::actual_size() const {
    const Vec2 natural = picture.size();
    if (!picture || (size.x != 0 && size.y != 0)) {
        return size;
    }
    // One scale for both sides keeps the proportions: a 200 by 100 picture with a width of 50 and
    // no height becomes 50 by 25.
    return natural * (size.x != 0 ? size.x / natural.x : size.y != 0 ? size.y / natural.y : 1);
}

void Image::draw(DrawList& list, const Paint& paint) {
    if (!picture) {
        return;
    }
    Rect area = rect();
    if (keep_aspect) {
        // The tighter side decides: a 200 by 100 picture in a 100 by 100 area has ratios 0.5 and
        // 1, and is drawn 100 by 50.
        const Vec2 room = area.size() / picture.size();
        area = Rect::around(area.centre(), picture.size() * std::min(room.x, room.y));
    }
    // Mirroring about the area's own centre keeps a flipped picture in place whatever the pivot.
    const Matrix matrix = flipped_matrix(area.centre());
    switch (mode) {
        case Mode::Sliced:
            return list.sliced(picture, matrix, area, paint);
        case Mode::Simple:
            return list.picture(picture, matrix, area, paint);
        case Mode::Tiled:
            return list.tiled(picture, matrix, area, paint);
        case Mode::Filled:
            return list.filled(picture, matrix, area, paint, fill, amount);
    }
}

void Sprite::describe(Description<Sprite> type) {
    Drawable::describe(type);
    DECLARE(type, picture, flip_x, flip_y, pixels_per_unit);
}

void Sprite::draw(DrawList& list, const Paint& paint) {
    list.picture(picture, flipped_matrix(Vec2{0}), rect(), paint);
}

}  // namespace platform
