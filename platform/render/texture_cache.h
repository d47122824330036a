#pragma once

#include <array>
#include <cstddef>
#include <list>
#include <optional>
#include <span>
#include <unordered_map>

#include "platform/render/bitmap.h"
#include "platform/render/text.h"

namespace platform {

/// One texture: a large picture alone, or rows of small pictures and glyphs that draw in one batch.
struct TexturePage {
    struct Shelf {
        int top = 0;
        int height = 0;
        int filled = 0;
    };

    unsigned texture = 0;
    glm::ivec2 size{0};
    bool shared = false;
    std::vector<Shelf> shelves;
    long last_used = 0;
};

/// A bitmap's place on a page.
struct Patch {
    TexturePage* page = nullptr;
    Vec2 lower_left{0};
    Vec2 extent{0};

    /// The texture coordinates of a point given as a fraction of the bitmap, with y up.
    Vec2 at(Vec2 fraction) const { return lower_left + fraction * extent; }
};

/// Puts pictures and glyphs into textures when they are first drawn, and releases what has fallen
/// out of use. It belongs to one graphics context.
class TextureCache {
public:
    /// Full size, a half, a quarter and so on.
    static constexpr int levels = 4;

    struct LoadedPicture {
        Vec2 texels{0};
        Coverage coverage;
        std::array<Patch, levels> patches;
    };

    struct LoadedGlyph {
        /// Has no page for a glyph without ink.
        Patch patch;
        /// In pixels from the glyph's origin.
        Rect area;
    };

    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// A picture, and the pixels that all of it would span across and up at the size it is drawn.
    struct Use {
        const PictureInfo* picture = nullptr;
        Vec2 span{0};
    };

    /// Loads those of the pictures that are new, having made room for them.
    void load(std::span<const Use> uses);

    const LoadedPicture& picture(const Use& use);
    /// At the level that suits the use.
    const Patch& patch(const Use& use);
    const LoadedGlyph& glyph(const PlacedGlyph& glyph, float size, float outline);

    /// Releases the pages that the last `idle_frames` frames did not use and then, of those that
    /// this frame did not, enough to meet the budget.
    void end_frame(std::optional<int> idle_frames);

    std::size_t bytes() const { return bytes_; }

private:
    struct GlyphKey {
        const Typeface* typeface;
        std::uint32_t index;
        std::uint16_t size;
        std::uint16_t outline;

        bool operator==(const GlyphKey&) const = default;
    };
    struct GlyphHash {
        std::size_t operator()(const GlyphKey& key) const;
    };

    struct Reading;

    static Reading read(const Use& use);
    LoadedPicture& keep(const PictureInfo& info, Reading reading);
    Patch upload(const Bitmap& bitmap);
    Patch upload_alone(const Bitmap& bitmap);
    Patch upload_to_shelf(const Bitmap& bitmap);
    TexturePage& add_page(glm::ivec2 size, bool shared);
    /// Releases large pictures that are not in use, until those to come will fit the budget.
    void make_room(std::span<const Use> in_use, std::span<const Use> to_come);
    void release(TexturePage& page);

    std::list<TexturePage> pages_;
    std::unordered_map<const PictureInfo*, LoadedPicture> pictures_;
    std::unordered_map<GlyphKey, LoadedGlyph, GlyphHash> glyphs_;
    std::size_t bytes_ = 0;
    long frame_ = 0;
};

}  // namespace platform
