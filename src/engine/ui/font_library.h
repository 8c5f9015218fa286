// The fonts of the user interface, found through the system's font configuration: a chain of faces for
// each weight, tried in order for each character (Latin and Cyrillic first, then Chinese), shaped as
// runs and drawn into the interface atlas at the pixel size they are shown at.
#pragma once

#include "engine/ui/ui_atlas.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A font family the game needs and the Debian package that installs it.
struct FontSpec {
    std::string family;
    std::string package;
};

/// One glyph of a shaped run; lengths in ems of the font size.
struct ShapedGlyph {
    uint32_t glyph = 0;
    uint32_t cluster = 0;  ///< Index of the first character it draws.
    float advance = 0;
    Vec2 offset{0, 0};
};

/// A glyph drawn into the atlas; pixels, with the bearing from the pen position to the bitmap's top left.
struct GlyphImage {
    AtlasRegion region;
    IVec2 bearing{0, 0};
    bool empty = true;  ///< Nothing to draw: a space.
};

struct FontMetrics {
    float ascender = 0.9f, descender = -0.25f, lineGap = 0;  ///< Ems.
};

class FontLibrary {
public:
    static constexpr int Weights = 2;  ///< 0 regular, 1 bold.

    /// The game's fonts: Noto Sans and Noto Sans CJK SC, regular and bold.
    static FontLibrary& Main();
    static std::vector<FontSpec> GameFonts();

    /// Looks every family up at once; a family that is missing logs one error naming its package.
    explicit FontLibrary(const std::vector<FontSpec>& families);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Whether any face was found; without one no text is drawn.
    bool HasFaces() const;
    /// The face of the chain that draws `code`, trying the faces of `family` first when it names one of
    /// the game's fonts; the first face when none does (it shows a box).
    int FaceFor(char32_t code, int weight, std::string_view family = {}) const;
    /// Shapes characters [from, to) of `text` with one face.
    void Shape(std::u32string_view text, size_t from, size_t to, int face, std::vector<ShapedGlyph>& out) const;
    FontMetrics Metrics(int face) const;
    /// The glyph drawn at `pixelSize`, grown by `outlinePixels` when above 0; cached until the atlas's
    /// glyphs are cleared.
    const GlyphImage& Glyph(int face, uint32_t glyph, int pixelSize, int outlinePixels);
    /// Once a frame, before the canvases build: the cache keeps every glyph at every size it was drawn at,
    /// so a window resized again and again fills page after page. When the glyphs take more pages than
    /// the texts drawn after the last clearing needed, the atlas's glyphs are cleared, and the canvases
    /// build their texts again from the glyphs they draw now.
    void Trim();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};
