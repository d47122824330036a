/*
 * Keeps pictures and glyphs as patches on OpenGL textures, loading them when they are first asked
 * for and dropping pages that have gone unused. Small bitmaps share pages that are filled shelf by
 * shelf; larger ones get a page each. A request stamps its page with the current frame number, and
 * `make_room` and `end_frame` use these stamps to choose what to release. Files may be read on
 * several threads, but uploads stay on the calling thread, where the context must be current.
 * Pages must keep their addresses, since patches point to them.
 */
#include "platform/render/texture_cache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <future>

#include "platform/failure.h"
#include "platform/render/picture.h"

namespace platform {

namespace {

constexpr int shared_page_side = 1024;
// With a rim of one texel on each side this makes 340, and three such pictures fit side by side on
// a page: 1020 of 1024.
constexpr int largest_shared_side = 338;
constexpr std::size_t budget_bytes = 48 << 20;
/// Pictures that are read side by side take up at most this much memory together.
constexpr std::size_t wave_bytes = 24 << 20;
constexpr std::ptrdiff_t most_readers = 4;

/// Glyph sizes are told apart to this fraction of a pixel.
constexpr float steps_per_pixel = 8;

std::size_t bytes_of(const TexturePage& page) {
    return sizeof(Pixel) * page.size.x * page.size.y;
}

/// Takes room on a shelf of about the right height, opening one if need be.
std::optional<glm::ivec2> take_room(TexturePage& page, glm::ivec2 size) {
    // Heights are rounded up so that similar bitmaps can share a shelf: 50 becomes 56, and 340
    // becomes 352. Only a shelf of that same height is used, and new ones open below the last.
    // Without room the page is left as it was.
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
    // Bitmap rows run from the top down but the patch starts at its bottom edge, hence the
    // negative height. A padded bitmap of 100 x 50 at corner (0, 0) with a rim of 1 starts at (1,
    // 49) and spans (98, -48), before division by the page size.
    return {&page, Vec2{corner.x + rim, corner.y + rim + size.y} / page_size,
            Vec2{size.x, -size.y} / page_size};
}

int level_for(Vec2 texels, Vec2 span) {
    // Filtering shrinks a picture this far without shimmer.
    constexpr float most_texels_per_pixel = 1.75f;
    int level = 0;
    // The side that shrinks least decides, so neither loses detail. 800 x 800 texels drawn over
    // 200 x 200 start at 4, which halves to 2 and then to 1: level 2.
    float left = std::min(texels.x / span.x, texels.y / span.y);
    while (left > most_texels_per_pixel && level + 1 < TextureCache::levels) {
        left /= 2;
        ++level;
    }
    return level;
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

/// A picture that has been read, with a bitmap for each level that is to be uploaded.
struct TextureCache::Reading {
    LoadedPicture picture;
    std::array<Bitmap, levels> bitmaps;
};

// Makes no OpenGL calls itself, so `load` can run it on other threads. The coverage is taken from
// the whole bitmap before that is moved away. Level 0 comes alone; when a smaller level is wanted,
// levels 1 and up are made and level 0 stays empty.
TextureCache::Reading TextureCache::read(const Use& use) {
    Bitmap whole = Bitmap::load(*use.picture);
    Reading reading{{.texels = {whole.width, whole.height}, .coverage = Coverage{whole}}};
    if (level_for(reading.picture.texels, use.span) == 0) {
        reading.bitmaps[0] = std::move(whole);
        return reading;
    }
    // What is drawn small is often growing or shrinking, so all reductions are made at once.
    for (int level = 1; level < levels; ++level) {
        reading.bitmaps[level] = (level == 1 ? whole : reading.bitmaps[level - 1]).halved();
    }
    return reading;
}

// An existing entry is kept and only its missing levels are uploaded, so a picture read again for
// another size gains patches without losing any.
TextureCache::LoadedPicture& TextureCache::keep(const PictureInfo& info, Reading reading) {
    LoadedPicture& picture = pictures_.try_emplace(&info, std::move(reading.picture)).first->second;
    for (int level = 0; level < levels; ++level) {
        if (!picture.patches[level].page && !reading.bitmaps[level].pixels.empty()) {
            picture.patches[level] = upload(reading.bitmaps[level]);
        }
    }
    return picture;
}

void TextureCache::load(std::span<const Use> uses) {
    std::vector<Use> missing;
    // The first use of a picture decides which levels are read now; `patch` reads the rest if
    // another use needs them.
    for (const Use& use : uses) {
        if (!pictures_.contains(use.picture) &&
            std::ranges::count(missing, use.picture, &Use::picture) == 0) {
            missing.push_back(use);
        }
    }
    if (missing.empty()) {
        return;
    }
    make_room(uses, missing);
    // Memory new to the process costs more to touch than a picture does to decode. So they load
    // in waves of a few at a time, the largest first, each wave in the memory that the last has
    // left. A wave is read side by side, and uploaded in order.
    const auto area = [](const Use& use) { return use.picture->size.x * use.picture->size.y; };
    std::ranges::stable_sort(missing, std::greater{}, area);
    // The whole picture and its reductions.
    const auto bytes_to_read = [&](const Use& use) {
        return static_cast<std::size_t>(area(use)) * sizeof(Pixel) * 2;
    };
    for (auto first = missing.begin(); first != missing.end();) {
        auto end = std::next(first);
        // The first picture joins its wave whatever its size, so the loop moves on. A picture of
        // 1000 x 1000 counts for 8,000,000 bytes: three fit into a wave, a fourth would pass
        // 25,165,824.
        for (std::size_t bytes = bytes_to_read(*first);
             end != missing.end() && end - first < most_readers &&
             bytes + bytes_to_read(*end) <= wave_bytes;
             ++end) {
            bytes += bytes_to_read(*end);
        }
        std::vector<std::future<Reading>> others;
        for (auto use = std::next(first); use != end; ++use) {
            others.push_back(std::async(std::launch::async, read, *use));
        }
        // This thread reads the largest itself while the others work, then does every upload.
        keep(*first->picture, read(*first));
        auto use = std::next(first);
        for (std::future<Reading>& other : others) {
            keep(*(use++)->picture, other.get());
        }
        first = end;
    }
}

const TextureCache::LoadedPicture& TextureCache::picture(const Use& use) {
    const auto found = pictures_.find(use.picture);
    return found != pictures_.end() ? found->second : keep(*use.picture, read(use));
}

const Patch& TextureCache::patch(const Use& use) {
    const LoadedPicture& loaded = picture(use);
    const Patch& patch = loaded.patches[level_for(loaded.texels, use.span)];
    // The level was never read or its page was released. `keep` fills the same entry in place, so
    // the reference `patch` then has its page.
    if (!patch.page) {
        keep(*use.picture, read(use));
    }
    patch.page->last_used = frame_;
    return patch;
}

// Sizes are rounded before drawing, so that what is stored does not depend on which request came
// first: 28.3 becomes 226 steps, drawn at 28.25. A glyph without pixels keeps an entry with no
// page, which saves drawing it again.
const TextureCache::LoadedGlyph& TextureCache::glyph(const PlacedGlyph& glyph, float size,
                                                     float outline) {
    const auto steps = [](float pixels) {
        return static_cast<std::uint16_t>(std::lround(pixels * steps_per_pixel));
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
    const auto corner = take_room(page, size);
    if (!corner) {
        fail("a picture of {} x {} texels fits on no shared page", size.x, size.y);
    }
    return write_to(page, *corner, padded, 1);
}

TexturePage& TextureCache::add_page(glm::ivec2 size, bool shared) {
    TexturePage& page = pages_.emplace_back(TexturePage{.size = size, .shared = shared});
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    // One level is enough, as the reduced sizes are patches of their own.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    bytes_ += bytes_of(page);
    return page;
}

void TextureCache::make_room(std::span<const Use> in_use, std::span<const Use> to_come) {
    // Stamps what this list already has loaded, so that the loop below cannot release it.
    for (const Use& use : in_use) {
        if (pictures_.contains(use.picture)) {
            patch(use);
        }
    }
    std::size_t coming = 0;
    for (const Use& use : to_come) {
        coming +=
            sizeof(Pixel) * static_cast<std::size_t>(use.picture->size.x * use.picture->size.y);
    }
    while (!pages_.empty() && bytes_ + coming > budget_bytes) {
        // Pages that are not shared sort first, the longest unused ahead. Meeting a shared page
        // therefore means that no others are left, and meeting one used in this frame means that
        // all the unshared ones are in use.
        TexturePage& oldest = *std::ranges::min_element(pages_, {}, [](const TexturePage& page) {
            return std::pair{page.shared, page.last_used};
        });
        if (oldest.shared || oldest.last_used == frame_) {
            break;
        }
        release(oldest);
    }
}

void TextureCache::end_frame(std::optional<int> idle_frames) {
    while (!pages_.empty()) {
        const auto oldest = std::ranges::min_element(pages_, {}, &TexturePage::last_used);
        const long idle = frame_ - oldest->last_used;
        const bool is_stale = idle_frames && idle >= *idle_frames;
        // An idle time of 0 for the oldest means that all pages were used in this frame, and these
        // stay even over budget. With `idle_frames` at 1, every page not used in this frame goes;
        // without it, pages go only while the budget is exceeded.
        if (idle == 0 || (!is_stale && bytes_ <= budget_bytes)) {
            break;
        }
        release(*oldest);
    }
    ++frame_;
}

// Every pointer to the page must be cleared before it goes. A picture with levels on other pages
// keeps those; one with none left is forgotten and read again when next needed. The caller's
// reference is dead afterwards.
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
    pages_.remove_if([gone = &page](const TexturePage& other) { return &other == gone; });
}

}  // namespace platform
