/*
 * Packs rectangles into square pages by shelves: a cursor runs along the current shelf, and a full
 * shelf is closed and the next begins above it. `Allocate` chooses the page and `Write` copies
 * pixels into the region it returned, raising the page's version so that a drawer sees the change.
 * Released picture regions wait in a list for a request of exactly their size, while glyph room
 * comes back only through `ClearGlyphs`.
 */
#include "engine/ui/ui_atlas.h"

#include <algorithm>

UiAtlas& UiAtlas::Main() {
    // Never destroyed: sprites held by other static tables release their room into it at exit.
    static UiAtlas* const atlas = new UiAtlas;
    return *atlas;
}

UiAtlas::UiAtlas() {
    // Must be the first allocation: with no pages yet, it opens page 0 and lands at its origin.
    const AtlasRegion white = Allocate({4, 4});
    Write(white, std::vector<uint8_t>(4 * 4 * 4, 255));
    // The middle of the block, two pixels from each edge, so filtering does not mix in its
    // neighbours.
    _white = (white.uvMin + white.uvMax) * 0.5f;
}

bool UiAtlas::Fit(Page& page, IVec2 size, IVec2& origin) {
    // The gutter lies to the right and above: the 4 by 4 white block takes 5 by 5, and the next
    // region on its shelf starts at x = 5.
    const IVec2 padded = size + IVec2(1, 1);
    if (page.cursorX + padded.x > PageSize) {
        page.shelfY += page.shelfHeight;
        page.cursorX = 0;
        page.shelfHeight = 0;
    }
    if (page.shelfY + padded.y > PageSize) return false;
    origin = {page.cursorX, page.shelfY};
    page.cursorX += padded.x;
    // A shelf is as tall as its tallest region, gutter included; the next shelf starts above that.
    page.shelfHeight = std::max(page.shelfHeight, padded.y);
    return true;
}

AtlasRegion UiAtlas::Allocate(IVec2 size, AtlasUse use) {
    // With its gutter a side of 2047 fills a page exactly, and 2048 would need 2049. Refusing it
    // here means that `Fit` on an empty page below cannot fail.
    if (size.x <= 0 || size.y <= 0 || size.x >= PageSize || size.y >= PageSize) return {};
    if (use == AtlasUse::Pictures) {
        const auto same = std::find_if(_released.begin(), _released.end(),
                                       [size](const AtlasRegion& region) { return region.size == size; });
        if (same != _released.end()) {
            // Order in the list does not matter, so the last entry fills the gap. The region still
            // holds its old pixels until it is written.
            AtlasRegion region = *same;
            *same = _released.back();
            _released.pop_back();
            return region;
        }
    }
    IVec2 origin{0, 0};
    size_t index = 0;
    while (index < _pages.size() &&
           !(_pages[index].InUse() && _pages[index].use == use && Fit(_pages[index], size, origin)))
        ++index;
    if (index == _pages.size()) {
        // A page given back is taken again before the list grows.
        index = size_t(std::find_if(_pages.begin(), _pages.end(), [](const Page& page) { return !page.InUse(); }) -
                       _pages.begin());
        if (index == _pages.size()) _pages.emplace_back();
        Page& page = _pages[index];
        // The version carries on from the page's old one; starting again from zero could match a
        // version already uploaded and leave the old texture in place.
        page = {std::vector<uint8_t>(size_t(PageSize) * PageSize * 4, 0), page.version + 1, 0, 0, 0, use};
        Fit(page, size, origin);
    }
    const Vec2 scale = Vec2(1.0f / PageSize);
    return {static_cast<uint16_t>(index), origin, size, Vec2(origin) * scale, Vec2(origin + size) * scale};
}

void UiAtlas::Release(const AtlasRegion& region) {
    // An empty region, as `Allocate` returns for a refused size, is ignored, and so are glyph
    // regions.
    if (region.size.x > 0 && region.page < _pages.size() && _pages[region.page].use == AtlasUse::Pictures)
        _released.push_back(region);
}

void UiAtlas::ClearGlyphs() {
    bool kept = false;
    for (Page& page : _pages) {
        if (page.use != AtlasUse::Glyphs || !page.InUse()) continue;
        if (kept) {
            // Swapping with an empty vector frees the page's 16 MiB, where `clear` would keep the
            // capacity. The page keeps its index, so regions on later pages stay valid.
            std::vector<uint8_t>().swap(page.rgba);
        } else {
            // Zeroed, so that no old glyph shows through the gutters of the new ones.
            std::fill(page.rgba.begin(), page.rgba.end(), uint8_t(0));
            kept = true;
        }
        page.shelfY = page.shelfHeight = page.cursorX = 0;
        ++page.version;
    }
    ++_glyphGeneration;
}

int UiAtlas::GlyphPages() const {
    return int(std::count_if(_pages.begin(), _pages.end(),
                             [](const Page& page) { return page.use == AtlasUse::Glyphs && page.InUse(); }));
}

void UiAtlas::Write(const AtlasRegion& region, std::span<const uint8_t> rgba) {
    if (region.page >= _pages.size() || !_pages[region.page].InUse() ||
        rgba.size() < size_t(region.size.x) * region.size.y * 4)
        return;
    Page& page = _pages[region.page];
    const size_t rowBytes = size_t(region.size.x) * 4;
    for (int row = 0; row < region.size.y; ++row) {
        // Byte offset of the row's first pixel: for origin (5, 0) and row 1 it is (2048 + 5) * 4 =
        // 8212.
        const size_t target = (size_t(region.origin.y + row) * PageSize + region.origin.x) * 4;
        std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(row * rowBytes), rowBytes,
                    page.rgba.begin() + static_cast<std::ptrdiff_t>(target));
    }
    ++page.version;
}
