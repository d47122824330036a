#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/math.h"

namespace platform {

class Resources;
struct ResourceFile;

/// The frame of a nine-slice picture, in canvas pixels.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Borders&) const = default;
};

/// What is known of a picture without loading it.
struct PictureInfo {
    std::string path;
    /// Natural size in canvas pixels.
    Vec2 size{0};
    Borders slice;
    const ResourceFile* file = nullptr;
    /// In place of a file: the opacity of a white shape at a point from (-1, -1) to (1, 1).
    float (*shape)(Vec2 point) = nullptr;
};

/// One of the catalogue's pictures, or none.
class Picture {
public:
    Picture() = default;
    Picture(const PictureInfo& info) : info_(&info) {}

    explicit operator bool() const { return info_ != nullptr; }
    const PictureInfo* info() const { return info_; }
    std::string_view path() const { return info_ ? info_->path : std::string_view{}; }
    Vec2 size() const { return info_ ? info_->size : Vec2{0}; }

    bool operator==(const Picture&) const = default;

private:
    const PictureInfo* info_ = nullptr;
};

/// White shapes that need no file.
namespace stock_pictures {
extern const PictureInfo white;
extern const PictureInfo glow;
/// A bar with soft upper and lower edges, from which lines are drawn.
extern const PictureInfo stroke;
}  // namespace stock_pictures

/// The catalogue of baked pictures. It needs no graphics context.
class Pictures {
public:
    explicit Pictures(const Resources& resources);

    /// Empty when there is none. Case is ignored, and a bare name is also looked for in "ui/".
    Picture find(std::string_view path) const;

    /// As `find`, but a missing picture is a failure. An empty path gives no picture.
    Picture require(std::string_view path) const;

private:
    std::unordered_map<std::string, PictureInfo> by_lower_case_path_;
};

}  // namespace platform
