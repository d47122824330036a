#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace bake {

/// A transparent image and the pen that draws on it.
class Canvas {
public:
    Canvas(int width, int height);

    cairo_t* pen() const { return pen_.get(); }

    /// Writes a PNG with straight alpha.
    void save(const std::filesystem::path& file) const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen_{nullptr, cairo_destroy};
};

}  // namespace bake
