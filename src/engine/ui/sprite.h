// A picture for the user interface: a region of the atlas with a nine-slice border. Loaded by content
// path ("ui/paper" reads ui/paper.png and, when present, ui/paper.json with {"border": [l, b, r, t],
// "pixelsPerUnit": 100}), or made by code from pixels.
#pragma once

#include "engine/ui/ui_atlas.h"
#include "engine/ui/ui_rect.h"

#include <memory>
#include <span>
#include <string>

/// 8-bit RGBA pixels, rows from the bottom.
struct UiImageData {
    IVec2 size{0, 0};
    std::vector<uint8_t> rgba;
};

class Sprite {
public:
    Sprite() = default;
    /// Gives the sprite's room in the atlas back.
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    /// Canvas units per sprite pixel at a multiplier of 1 are 100 ÷ `pixelsPerUnit`.
    static constexpr float ReferencePixelsPerUnit = 100;

    /// Packs `image` into the main atlas; null when it is empty or too large for a page.
    static std::shared_ptr<Sprite> Create(const UiImageData& image, UiEdges border = {}, float pixelsPerUnit = 100);
    /// Reads a PNG from the content folders; empty image data and a reason when it cannot be read.
    static bool ReadImage(const std::string& contentPath, UiImageData& image, std::string& error);
    /// The loader behind `Assets::Load<Sprite>`.
    static std::shared_ptr<Sprite> Load(const std::string& path, std::string& error);

    const AtlasRegion& Region() const { return _region; }
    IVec2 PixelSize() const { return _region.size; }
    const UiEdges& Border() const { return _border; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    bool HasBorder() const { return _border.left + _border.right + _border.bottom + _border.top > 0; }
    /// Texture coordinate of a point given in the sprite's own pixels.
    Vec2 UvAt(Vec2 pixel) const;

private:
    AtlasRegion _region;
    UiEdges _border;
    float _pixelsPerUnit = 100;
};
