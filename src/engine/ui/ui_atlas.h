// The textures of the user interface: pages of 8-bit RGBA pixels into which sprites and glyphs are
// packed, so that a whole canvas draws from one or two textures. Page 0 starts with a white block that
// untextured quads sample.
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <span>
#include <vector>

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
        std::vector<uint8_t> rgba;  ///< Rows from the bottom.
        uint64_t version = 0;       ///< Grows with every change, so a drawer uploads only what changed.
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
    };

    static UiAtlas& Main();
    UiAtlas();

    /// Room for `size` pixels and a one-pixel gutter: a released region of that size, else new room, on a
    /// new page when the current ones are full. An empty region for a size that no page can hold.
    AtlasRegion Allocate(IVec2 size);
    /// Gives a region back for a later request of the same size: the scenes make the same pictures each
    /// time they load, so their room is found again instead of filling new pages.
    void Release(const AtlasRegion& region);
    /// Writes RGBA rows (from the bottom) into a region made by `Allocate`.
    void Write(const AtlasRegion& region, std::span<const uint8_t> rgba);
    /// Texture coordinates of the white block.
    Vec2 WhiteUv() const { return _white; }
    const std::vector<Page>& Pages() const { return _pages; }

private:
    bool Fit(Page& page, IVec2 size, IVec2& origin);

    std::vector<Page> _pages;
    std::vector<AtlasRegion> _released;
    Vec2 _white{0, 0};
};
