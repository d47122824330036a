#pragma once

#include "platform/render/drawable.h"
#include "platform/render/fields.h"
#include "platform/render/paint.h"

namespace platform {

/// The picture of an `Image` or a `Sprite`.
class PictureHolder {
public:
    Picture picture;
    bool flip_x = false;
    bool flip_y = false;

    /// By resource path, or by a bare name in "ui/". A missing picture is a failure.
    void set_picture(std::string_view path);
    /// A missing picture leaves it empty, and the answer is false.
    bool try_set_picture(std::string_view path);

protected:
    ~PictureHolder() = default;
    virtual const Object& holder() const = 0;

    /// The object's matrix, mirrored about `centre` as the flips ask.
    Matrix flipped_matrix(Vec2 centre) const;
};

/// A picture in the interface, measured in canvas pixels.
class Image : public Widget, public PictureHolder {
public:
    /// `Sliced` keeps the frame of a picture that has one, and is otherwise the same as `Simple`.
    enum class Mode { Sliced, Simple, Tiled, Filled };

    static void describe(Description<Image> type);

    Mode mode = Mode::Sliced;
    /// Of a filled image: which way it grows and how far it has, from 0 to 1.
    Fill fill = Fill::Right;
    float amount = 1;
    /// Fits the picture inside the size instead of stretching it.
    bool keep_aspect = false;

    /// The picture's own; with one side given, the other keeps the picture's proportions.
    Vec2 actual_size() const override;
    void draw(DrawList& list, const Paint& paint) override;

private:
    const Object& holder() const override { return object(); }
};

/// A picture in the world, centred on its object.
class Sprite : public Drawable, public PictureHolder {
public:
    static void describe(Description<Sprite> type);

    float pixels_per_unit = 100;

    /// In the object's own space.
    Rect rect() const { return Rect::around(Vec2{0}, picture.size() / pixels_per_unit); }
    /// The upright rectangle around it in the world.
    Rect world_rect() const { return rect().transformed(object().world_matrix()); }

    void draw(DrawList& list, const Paint& paint) override;

private:
    const Object& holder() const override { return object(); }
};

}  // namespace platform
