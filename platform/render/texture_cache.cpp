#include "platform/render/texture_cache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>

#include "platform/render/picture.h"

namespace platform {

namespace {

constexpr int shared_page_side = 1024;
constexpr int largest_shared_side = 338;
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

/// Writes the bitmap to the page, and gives the patch that it takes up there, less a rim.
Patch write_to(TexturePage& page, glm::ivec2 corner, const Bitmap& bitmap, int rim) {
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.pixels.data());
    const glm::ivec2 size = glm::ivec2{bitmap.width, bitmap.height} - 2 * rim;
    const Vec2 page_size{page.size};
    return {&page, Vec2{corner.x + rim, corner.y + rim + size.y} / page_size,
            Vec2{size.x, -size.y} / page_size};
}

/// Calls `job` with each index below `count`, on this thread and a few more.
template <class Job>
void share_out(std::size_t count, const Job& job) {
    constexpr std::size_t most_threads = 4;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            job(index);
        }
    };
    std::vector<std::future<void>> others;
    while (others.size() + 1 < std::min(count, most_threads)) {
        others.push_back(std::async(std::launch::async, work));
    }
    work();
    for (std::future<void>& other : others) {
        other.get();
    }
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

void TextureCache::read_ahead(std::span<const PictureInfo* const> pictures) {
    std::vector<const PictureInfo*> missing;
    for (const PictureInfo* info : pictures) {
        if (!pictures_.contains(info) && std::ranges::count(missing, info) == 0) {
            missing.push_back(info);
        }
    }
    // The largest go first, so that the threads finish together.
    std::ranges::sort(missing, std::greater{},
                      [](const PictureInfo* info) { return info->size.x * info->size.y; });
    std::vector<Bitmap> bitmaps(missing.size());
    std::vector<LoadedPicture> surveys(missing.size());
    share_out(missing.size(), [&](std::size_t index) {
        const Bitmap& bitmap = bitmaps[index] = Bitmap::load(*missing[index]);
        surveys[index] = {.texels = {bitmap.width, bitmap.height}, .coverage = Coverage{bitmap}};
    });
    for (std::size_t index = 0; index < missing.size(); ++index) {
        bitmaps_[missing[index]] = std::move(bitmaps[index]);
        pictures_[missing[index]] = std::move(surveys[index]);
    }
}

const TextureCache::LoadedPicture& TextureCache::picture(const PictureInfo& info) {
    if (const auto found = pictures_.find(&info); found != pictures_.end()) {
        return found->second;
    }
    read_ahead(std::array{&info});
    return pictures_.at(&info);
}

const Patch& TextureCache::patch(const PictureInfo& info, int level) {
    const Patch& patch = picture(info).patches[level];
    if (!patch.page) {
        upload_level(info, level);
    }
    patch.page->last_used = frame_;
    return patch;
}

void TextureCache::upload_level(const PictureInfo& info, int level) {
    Bitmap& whole = bitmaps_[&info];
    if (whole.pixels.empty()) {
        whole = Bitmap::load(info);
    }
    std::array<Patch, levels>& patches = pictures_.at(&info).patches;
    if (level == 0) {
        patches[0] = upload(whole);
        return;
    }
    // What is drawn small is often growing or shrinking, so all reductions are made at once.
    Bitmap reduced;
    for (int reduction = 1; reduction < levels; ++reduction) {
        reduced = (reduction == 1 ? whole : reduced).halved();
        if (!patches[reduction].page) {
            patches[reduction] = upload(reduced);
        }
    }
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
    const bool is_large = std::max(bitmap.width, bitmap.height) > largest_shared_side;
    const Patch patch = is_large ? upload_alone(bitmap) : upload_to_shelf(bitmap);
    patch.page->last_used = frame_;
    return patch;
}

Patch TextureCache::upload_alone(const Bitmap& bitmap) {
    return write_to(add_page({bitmap.width, bitmap.height}, false), {0, 0}, bitmap, 0);
}

Patch TextureCache::upload_to_shelf(const Bitmap& bitmap) {
    // The rim keeps filtering from reaching a neighbour on the page.
    const Bitmap padded = bitmap.padded();
    const glm::ivec2 size{padded.width, padded.height};
    for (TexturePage& page : pages_) {
        if (const auto corner = page.shared ? take_room(page, size) : std::nullopt) {
            return write_to(page, *corner, padded, 1);
        }
    }
    TexturePage& page = add_page(glm::ivec2{shared_page_side}, true);
    return write_to(page, take_room(page, size).value(), padded, 1);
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

void TextureCache::end_frame(std::optional<int> idle_frames) {
    bitmaps_.clear();
    while (!pages_.empty()) {
        const auto oldest = std::ranges::min_element(pages_, {}, &TexturePage::last_used);
        const long idle = frame_ - oldest->last_used;
        const bool is_stale = idle_frames && idle >= *idle_frames;
        if (idle == 0 || (!is_stale && bytes_ <= budget_bytes)) {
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
