/*
 * Ties a Cairo image to the pen that draws on it and copies its pixels into a Bitmap to save them.
 * Cairo keeps failures as a status instead of throwing, so one from creating the image comes to
 * light in save.
 */
#include "bake/pictures/canvas.h"

#include "platform/failure.h"
#include "platform/render/bitmap.h"

namespace bake {

Canvas::Canvas(int width, int height) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    pen_.reset(cairo_create(image));
    cairo_surface_destroy(image);  // The pen keeps it alive.
}

void Canvas::save(const std::filesystem::path& file) const {
    cairo_surface_t* image = cairo_get_target(pen());
    if (const auto status = cairo_surface_status(image)) {
        platform::fail("cannot write {}: {}", file.string(), cairo_status_to_string(status));
    }
    // Cairo may hold back drawing until a flush, so this precedes the direct read.
    cairo_surface_flush(image);
    platform::Bitmap bitmap{cairo_image_surface_get_width(image),
                            cairo_image_surface_get_height(image)};
    // Rows of this format have no padding, so one pointer can run through the whole image.
    const auto* argb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image));
    for (platform::Pixel& pixel : bitmap.pixels) {
        const auto byte = [bits = *argb++](int index) {
            return static_cast<std::uint8_t>(bits >> 8 * index);
        };
        pixel = {byte(2), byte(1), byte(0), byte(3)};
    }
    bitmap.write_png(file);
}

}  // namespace bake
