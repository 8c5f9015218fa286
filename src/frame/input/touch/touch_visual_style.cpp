/*
 * Finds, caches and tints the pictures of the touch controls, and computes two of them pixel by
 * pixel. A glyph is looked for in the sprite cache, then as a picture of its own, then as a cell
 * of a shared atlas that is read on first need. The cache and the atlas are static, so all
 * controls share them until Clear. The pixel functions keep no state and return a new image on
 * each call.
 */
#include "frame/input/touch/touch_visual_style.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_box.h"

#include <algorithm>
#include <cmath>

namespace {
// Indexed by the enum's value, so the order must match TouchGlyph. The names are also the file
// names under "P27Touch/".
constexpr std::array<std::string_view, TouchGlyphCount> GlyphNames = {
    "Move", "Sight",   "Hand",  "Bucket", "Throw", "Pour",   "Toggle",        "Interact",
    "Jump", "Crouch",  "Clean", "Raw",    "Peel",  "Rotate", "PreviousKnife", "NextKnife",
    "Exit", "Journal", "Menu",  "Plate",  "Pull",  "Scoop",  "Help"};

// Relies on enum order: a glyph added after Plate counts as having no cell, while one inserted
// before it shifts the cells of those that follow.
bool HasNoCell(TouchGlyph glyph) { return glyph > TouchGlyph::Plate; }

/// Distance outside a rounded square's corner circle, on one axis: 0 along the straight edges.
float CornerDistance(float coordinate, float radius, float low, float high) {
    // Example with radius 5 on a side from 0 to 24: coordinate 0.5 gives 4.5, and anything from 5
    // to 19 gives 0.
    return std::max(0.0f, radius - std::min(coordinate - low, high - coordinate));
}

void Put(UiImageData& image, int x, int y, int r, int g, int b, int a) {
    uint8_t* pixel = &image.rgba[(size_t(y) * size_t(image.size.x) + size_t(x)) * 4];
    pixel[0] = uint8_t(r), pixel[1] = uint8_t(g), pixel[2] = uint8_t(b), pixel[3] = uint8_t(a);
}
}  // namespace

std::string_view TouchGlyphName(TouchGlyph glyph) {
    const auto index = static_cast<size_t>(glyph);
    return index < GlyphNames.size() ? GlyphNames[index] : std::string_view{};
}

// `path` comes without its extension. The error text is dropped, so a failed read shows only as
// null.
std::shared_ptr<Sprite> TouchVisualStyle::LoadSprite(std::string_view path, UiEdges border) {
    UiImageData image;
    std::string error;
    if (!Sprite::ReadImage(std::string(path) + ".png", image, error)) return nullptr;
    return Sprite::Create(image, border);
}

std::shared_ptr<Sprite> TouchVisualStyle::Glyph(TouchGlyph glyph) {
    const auto index = static_cast<size_t>(glyph);
    if (index >= s_sprites.size()) return nullptr;
    if (s_sprites[index]) return s_sprites[index];
    if (glyph != TouchGlyph::Plate) {
        if (auto own = LoadSprite("P27Touch/" + std::string(TouchGlyphName(glyph)))) return s_sprites[index] = own;
        // This null is not cached, so each later call tries the file again.
        if (HasNoCell(glyph)) return nullptr;
    }
    return s_sprites[index] = AtlasCell(glyph);
}

std::shared_ptr<Sprite> TouchVisualStyle::AtlasCell(TouchGlyph glyph) {
    if (!s_attemptedLoad) {
        // Set before the read, so a bad atlas is warned about once and not read again until Clear.
        s_attemptedLoad = true;
        std::string error;
        const bool read = Sprite::ReadImage(std::string(AtlasPath) + ".png", s_atlas, error);
        // The cell offsets below need the exact size: five columns of 96 pixels take 480 of the
        // 512, and a smaller picture would be read out of bounds.
        if (!read || s_atlas.size != IVec2(AtlasSize, AtlasSize)) {
            Log::Warning("The touch glyph atlas is missing or has unexpected dimensions.");
            s_atlas = {};
        }
    }
    if (s_atlas.size.x == 0) return nullptr;
    const int index = static_cast<int>(glyph);
    // Cells count from the top left, but pixel rows count from the bottom, hence the subtraction.
    // Peel has index 12, so column 2 and row 2: x0 is 192 and y0 is 512 - 192 - 96 = 224.
    const int x0 = (index % Columns) * TileSize, y0 = s_atlas.size.y - (index / Columns) * TileSize - TileSize;
    UiImageData cell{{TileSize, TileSize}, std::vector<uint8_t>(size_t(TileSize) * TileSize * 4)};
    for (int y = 0; y < TileSize; ++y) {
        const auto from = s_atlas.rgba.begin() + (ptrdiff_t(y0 + y) * s_atlas.size.x + x0) * 4;
        std::copy(from, from + TileSize * 4, cell.rgba.begin() + ptrdiff_t(y) * TileSize * 4);
    }
    return Sprite::Create(cell);
}

void TouchVisualStyle::SetGlyph(Image& image, TouchGlyph glyph) {
    image.SetSprite(Glyph(glyph));
    // Follows the sprite both ways, so a later call that finds a picture switches the image on
    // again.
    image.SetEnabled(image.sprite.Get() != nullptr);
    image.preserveAspect = true;
    image.raycastTarget = false;
}

void TouchVisualStyle::SetState(Image* ring, Image* plate, Image* icon, bool available, bool pressed, bool gesture) {
    if (ring) {
        ring->SetEnabled(available && pressed && ring->sprite.Get());
        ring->SetColor(Amber);
    }
    if (plate) {
        int alpha = available ? (pressed ? 240 : 210) : 135;
        // A gesture control replaces the alpha chosen above with a fainter one: 176 while pressed
        // and available, otherwise 125.
        if (gesture) alpha = available && pressed ? 176 : 125;
        plate->SetColor({32 / 255.0f, 26 / 255.0f, 22 / 255.0f, float(alpha) / 255.0f});
    }
    if (icon) icon->SetColor(available ? Ink : MutedInk);
}

float TouchVisualStyle::FitCircle(UiBox& visual, const UiBox& zone, float requestedDiameter) {
    const UiRect& area = zone.Rect();
    // A request of 120 in a zone of 150 by 90 gives 90. The outer max keeps a negative size from
    // reaching the box.
    const float d = std::max(0.0f, std::min({requestedDiameter, area.width, area.height}));
    visual.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    visual.SetPivot({0.5f, 0.5f});
    visual.SetAnchoredPosition({0, 0});
    // Both anchors sit on one point, so the size delta is the size itself.
    visual.SetSizeDelta({d, d});
    return d;
}

void TouchVisualStyle::Clear() {
    s_sprites.fill(nullptr);
    s_atlas = {};
    s_attemptedLoad = false;
}

UiImageData TouchVisualStyle::KeycapPixels() {
    constexpr int Side = 24;
    UiImageData image{{Side, Side}, std::vector<uint8_t>(Side * Side * 4)};
    for (int y = 0; y < Side; ++y) {
        const float t = float(y) / 23.0f;
        for (int x = 0; x < Side; ++x) {
            const float dx = CornerDistance(float(x) + 0.5f, 5, 0, 24), dy = CornerDistance(float(y) + 0.5f, 5, 0, 24);
            // The outermost pixel of a straight edge is 4.5 from the corner circle's centre line,
            // which leaves 0.5 and so half alpha; the corner pixel is about 6.4 away and fully
            // clear.
            const float alpha = 255 * Math::Clamp01(5 - std::sqrt(dx * dx + dy * dy));
            Put(image, x, y, int(197 + 43 * t), int(159 + 55 * t), int(107 + 67 * t), int(alpha));
        }
    }
    return image;
}

UiImageData TouchVisualStyle::CapsulePixels() {
    constexpr int Side = 64;
    UiImageData image{{Side, Side}, std::vector<uint8_t>(Side * Side * 4)};
    for (int y = 0; y < Side; ++y) {
        const float t = float(y) / 63.0f;
        const int rim[4] = {int(75 + 109 * t), int(60 + 93 * t), int(46 + 71 * t), int(230 + 20 * t)};
        const int fill[4] = {int(26 + 30 * t), int(24 + 24 * t), int(21 + 18 * t), int(244 + 6 * t)};
        for (int x = 0; x < Side; ++x) {
            // Subtracting 2.5 takes the pixel's centre and shifts it by 3, which leaves a clear
            // margin of 3 pixels around a shape 58 wide.
            const float dx = CornerDistance(float(x) - 2.5f, 28, 0, 58);
            const float dy = CornerDistance(float(y) - 2.5f, 28, 0, 58);
            // `e` is the depth inside the outline and `k` the blend from rim to fill. On a
            // straight edge pixel 3 has e = 0.5 and is pure rim, pixel 4 is half and half, and
            // pixel 5 is pure fill.
            const float e = 28 - std::sqrt(dx * dx + dy * dy), k = Math::Clamp01(e - 1);
            int c[4];
            for (int i = 0; i < 4; ++i) c[i] = int(float(rim[i]) + k * float(fill[i] - rim[i]));
            Put(image, x, y, c[0], c[1], c[2], int(Math::Clamp01(e + 0.5f) * float(c[3])));
        }
    }
    return image;
}
