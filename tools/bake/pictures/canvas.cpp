#include "bake/pictures/canvas.h"

#include "platform/failure.h"

namespace bake {

Canvas::Canvas(int width, int height) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    pen_.reset(cairo_create(image));
    cairo_surface_destroy(image);  // The pen keeps it alive.
}

void Canvas::save(const std::filesystem::path& file) const {
    if (const auto status = cairo_surface_write_to_png(cairo_get_target(pen()), file.c_str())) {
        platform::fail("cannot write {}: {}", file.string(), cairo_status_to_string(status));
    }
}

}  // namespace bake
