#include "platform/render/texture_cache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

constexpr int shared_page_side = 1024;
constexpr int largest_shared_side = 340;
constexpr std::size_t budget_bytes = 48 << 20;

/// Glyph sizes are told apart to this fraction of a pixel.
constexpr float steps_per_pixel = 8;

std::size_t bytes_of(const TexturePage& page) {
    return sizeof(Pixel) * page.size.x * page.size.y;
}

/// Takes room on a shelf of about the right height, opening one if need be.
std::optional<glm::ivec2> take_room(TexturePage& page, glm::ivec2 size) {
    const int grain = size.y <= 64 ? 8 : 32;
    const int height = (size.y + grain - 1) / grain * grain;
    auto shelf = std::ranges::find_if(page.shelves, [&](const TexturePage::Shelf& other) {
        return other.height == height && other.filled + size.x <= page.size.x;
    });
    if (shelf == page.shelves.end()) {
        const int top =
            page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
        if (top + height > page.size.y) {
            return std::nullopt;
        }
        shelf = page.shelves.insert(shelf, {top, height, 0});
    }
    shelf->filled += size.x;
    return glm::ivec2{shelf->filled - size.x, shelf->top};
}

}  // namespace

std::size_t TextureCache::GlyphHash::operator()(const GlyphKey& key) const {
    return std::hash<const void*>{}(key.typeface) ^
           (std::size_t{key.index} << 32 | std::size_t{key.size} << 16 | key.outline);
}

TextureCache::~TextureCache() {
    for (const TexturePage& page : pages_) {
        glDeleteTextures(1, &page.texture);
    }
}

const TextureCache::LoadedPicture& TextureCache::picture(const PictureInfo& info) {
    const auto found = pictures_.find(&info);
    return found != pictures_.end() ? found->second : load(info, 0);
}

const Patch& TextureCache::patch(const PictureInfo& info, int level) {
    const Patch& patch = picture(info).patches[level];
    if (!patch.page) {
        load(info, level);
    }
    patch.page->last_used = frame_;
    return patch;
}

TextureCache::LoadedPicture& TextureCache::load(const PictureInfo& info, int level) {
    Bitmap bitmap = Bitmap::load(info);
    const auto [entry, is_new] = pictures_.try_emplace(&info);
    LoadedPicture& picture = entry->second;
    if (is_new) {
        picture.texels = {bitmap.width, bitmap.height};
        picture.coverage = Coverage{bitmap};
        picture.plain_white = std::ranges::all_of(
            bitmap.pixels, [white = Pixel::of({})](Pixel pixel) { return pixel == white; });
    }
    if (level == 0) {
        picture.patches[0] = upload(bitmap);
        return picture;
    }
    // What is drawn small is often growing or shrinking, so all reductions are made at once.
    for (int reduction = 1; reduction < levels; ++reduction) {
        bitmap = bitmap.halved();
        if (!picture.patches[reduction].page) {
            picture.patches[reduction] = upload(bitmap);
        }
    }
    return picture;
}

const TextureCache::LoadedGlyph& TextureCache::glyph(const PlacedGlyph& glyph, float size,
                                                     float outline) {
    const auto steps = [](float pixels) {
        return static_cast<std::uint16_t>(pixels * steps_per_pixel + 0.5f);
    };
    const GlyphKey key{glyph.typeface, glyph.index, steps(size), steps(outline)};
    const auto [entry, is_new] = glyphs_.try_emplace(key);
    LoadedGlyph& loaded = entry->second;
    if (is_new) {
        Vec2 corner{0};
        const Bitmap bitmap =
            rasterise(glyph, key.size / steps_per_pixel, key.outline / steps_per_pixel, corner);
        if (!bitmap.pixels.empty()) {
            loaded = {upload(bitmap),
                      {corner - Vec2{0, bitmap.height}, corner + Vec2{bitmap.width, 0}}};
        }
    }
    if (loaded.patch.page) {
        loaded.patch.page->last_used = frame_;
    }
    return loaded;
}

Patch TextureCache::upload(const Bitmap& bitmap) {
    // The rim keeps filtering from reaching a neighbour on the page.
    const Bitmap padded = bitmap.padded();
    const glm::ivec2 size{padded.width, padded.height};
    TexturePage* page = nullptr;
    std::optional<glm::ivec2> corner;
    if (std::max(size.x, size.y) > largest_shared_side) {
        page = &add_page(size, false);
        corner = glm::ivec2{0};
    }
    for (auto other = pages_.begin(); !corner && other != pages_.end(); ++other) {
        page = &*other;
        corner = page->shared ? take_room(*page, size) : std::nullopt;
    }
    if (!corner) {
        page = &add_page(glm::ivec2{shared_page_side}, true);
        corner = take_room(*page, size);
    }
    glBindTexture(GL_TEXTURE_2D, page->texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, size.x, size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, padded.pixels.data());
    page->last_used = frame_;
    const Vec2 page_size{page->size};
    return {page, Vec2{corner->x + 1, corner->y + 1 + bitmap.height} / page_size,
            Vec2{bitmap.width, -bitmap.height} / page_size};
}

TexturePage& TextureCache::add_page(glm::ivec2 size, bool shared) {
    TexturePage& page = pages_.emplace_back(TexturePage{.size = size, .shared = shared});
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    bytes_ += bytes_of(page);
    return page;
}

void TextureCache::end_frame(bool release_all_unused) {
    while (!pages_.empty() && (release_all_unused || bytes_ > budget_bytes)) {
        const auto oldest = std::ranges::min_element(pages_, {}, &TexturePage::last_used);
        if (oldest->last_used == frame_) {
            break;
        }
        release(*oldest);
        pages_.erase(oldest);
    }
    ++frame_;
}

void TextureCache::release(TexturePage& page) {
    std::erase_if(glyphs_, [&](const auto& entry) { return entry.second.patch.page == &page; });
    for (auto entry = pictures_.begin(); entry != pictures_.end();) {
        bool kept = false;
        for (Patch& patch : entry->second.patches) {
            patch.page = patch.page == &page ? nullptr : patch.page;
            kept = kept || patch.page;
        }
        entry = kept ? std::next(entry) : pictures_.erase(entry);
    }
    glDeleteTextures(1, &page.texture);
    bytes_ -= bytes_of(page);
}

}  // namespace platform
