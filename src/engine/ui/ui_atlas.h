// The textures of the user interface: pages of 8-bit RGBA pixels into which sprites and glyphs are
// packed, so that a whole canvas draws from a few textures. Page 0 starts with a white block that
// untextured quads sample. Glyphs have pages of their own, which are emptied all at once when the text
// drawn at many sizes over a long game has filled them.
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <span>
#include <vector>

/// What a page holds: pictures, each given back on its own, or glyphs, forgotten together.
enum class AtlasUse : uint8_t { Pictures, Glyphs };

struct AtlasRegion {
    uint16_t page = 0;
    IVec2 origin{0, 0};  ///< Pixels from the page's bottom left.
    IVec2 size{0, 0};
    Vec2 uvMin{0, 0}, uvMax{0, 0};
};

class UiAtlas {
public:
    static constexpr int PageSize = 2048;

    struct Page {
        std::vector<uint8_t> rgba;  ///< Rows from the bottom; empty for a page given back.
        uint64_t version = 0;       ///< Grows with every change, so a drawer uploads only what changed.
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
        AtlasUse use = AtlasUse::Pictures;
        bool InUse() const { return !rgba.empty(); }
    };

    static UiAtlas& Main();
    UiAtlas();

    /// Room for `size` pixels and a one-pixel gutter on a page of `use`: a released region of that size,
    /// else new room, on a new page when the current ones are full. An empty region for a size that no
    /// page can hold.
    AtlasRegion Allocate(IVec2 size, AtlasUse use = AtlasUse::Pictures);
    /// Gives a region back for a later request of the same size: the scenes make the same pictures each
    /// time they load, so their room is found again instead of filling new pages.
    void Release(const AtlasRegion& region);
    /// Writes RGBA rows (from the bottom) into a region made by `Allocate`.
    void Write(const AtlasRegion& region, std::span<const uint8_t> rgba);
    /// Forgets every glyph region: the first glyph page is cleared for new glyphs and the others are given
    /// back. Meshes built with glyph regions from before must be built again.
    void ClearGlyphs();
    /// Glyph pages in use.
    int GlyphPages() const;
    /// Grows with every `ClearGlyphs`: a mesh built at an older generation holds glyph regions that are gone.
    uint64_t GlyphGeneration() const { return _glyphGeneration; }
    /// Texture coordinates of the white block.
    Vec2 WhiteUv() const { return _white; }
    const std::vector<Page>& Pages() const { return _pages; }

private:
    bool Fit(Page& page, IVec2 size, IVec2& origin);

    std::vector<Page> _pages;
    std::vector<AtlasRegion> _released;
    Vec2 _white{0, 0};
    uint64_t _glyphGeneration = 0;
};
