/*
 * Finds font files through Fontconfig and opens each one twice, with FreeType for drawing and
 * HarfBuzz for shaping. A caller gets a face index from FaceFor, passes it to Shape for glyph
 * numbers and positions in ems, and passes those numbers to Glyph for a bitmap in the atlas. An
 * index of -1 stands for no face, and Shape, Metrics and Glyph accept it. Cached images last for
 * one glyph generation of the atlas; when Trim clears the atlas's glyphs, the next call to Glyph
 * empties the cache.
 */
#include "engine/ui/font_library.h"

#include "engine/core/log.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <unordered_map>

namespace {
// Holds plain handles without a destructor, so it can be copied into the vector; Impl releases
// them.
struct Face {
    std::string family;
    FT_Face face = nullptr;
    hb_font_t* font = nullptr;
    float unitsPerEm = 1000;
    int pixelSize = 0;  ///< The size FreeType is set to now.
};

/// The file and index of a family in a weight, or nothing when the system lacks that family.
bool FindFile(const std::string& family, bool bold, std::string& file, int& index) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Both substitutions have to be applied before matching, since FcFontMatch expects a completed
    // pattern.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    bool found = false;
    FcChar8 *matchedFamily = nullptr, *path = nullptr;
    // Fontconfig answers with its nearest font even when the family is absent, so the match counts
    // only if its first family name equals the wanted one exactly.
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        family == reinterpret_cast<const char*>(matchedFamily)) {
        // The strings belong to the match, so the path is copied before the match is destroyed.
        file = reinterpret_cast<const char*>(path);
        index = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        found = true;
    }
    if (match) FcPatternDestroy(match);
    return found;
}

/// Grows a coverage bitmap by `radius` pixels on every side: the outline under a glyph.
std::vector<uint8_t> Dilate(const std::vector<uint8_t>& coverage, IVec2 size, int radius, IVec2& grown) {
    grown = size + IVec2(2 * radius);
    std::vector<uint8_t> out(size_t(grown.x) * grown.y, 0);
    for (int y = 0; y < grown.y; ++y) {
        for (int x = 0; x < grown.x; ++x) {
            uint8_t best = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    // The extra radius rounds the disc outward: radius 1 allows up to 2 and takes
                    // in the diagonals, while radius 2 allows up to 6, keeping (2, 1) at 5 and
                    // cutting the corner (2, 2) at 8.
                    if (dx * dx + dy * dy > radius * radius + radius) continue;
                    // The source sits `radius` pixels inside the grown bitmap, so a 10 × 12 glyph
                    // with radius 2 becomes 14 × 16 and its pixel (0, 0) lies at (2, 2).
                    const int sx = x - radius + dx, sy = y - radius + dy;
                    if (sx < 0 || sy < 0 || sx >= size.x || sy >= size.y) continue;
                    best = std::max(best, coverage[size_t(sy) * size.x + sx]);
                }
            }
            out[size_t(y) * grown.x + x] = best;
        }
    }
    return out;
}
}  // namespace

struct FontLibrary::Impl {
    FT_Library library = nullptr;
    std::vector<Face> faces;
    std::vector<int> chains[Weights];  ///< Per weight, indices into `faces` in fallback order.
    std::unordered_map<uint64_t, GlyphImage> glyphs;
    uint64_t glyphGeneration = 0;  ///< The atlas's glyph generation that `glyphs` belongs to.
    int neededPages = 1;           ///< Glyph pages the texts drawn after the last clearing took.
    bool measure = false;          ///< The next trim counts those pages.

    // Faces are released before the library, because FT_Done_FreeType would take any remaining
    // faces with it.
    ~Impl() {
        for (Face& face : faces) {
            hb_font_destroy(face.font);
            FT_Done_Face(face.face);
        }
        if (library) FT_Done_FreeType(library);
    }

    void Open(const std::string& family, const std::string& file, int index, int weight) {
        Face face;
        face.family = family;
        if (FT_New_Face(library, file.c_str(), index, &face.face) != 0) {
            Log::Error("The font file '{}' cannot be opened.", file);
            return;
        }
        // A font without scalable outlines can report 0 here; 1000 keeps the later divisions by
        // this value defined.
        face.unitsPerEm = face.face->units_per_EM > 0 ? float(face.face->units_per_EM) : 1000.0f;
        // Shaping reads the font's own tables at one unit per font unit, whatever size FreeType draws at.
        hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
        hb_face_t* shapingFace = hb_face_create(blob, static_cast<unsigned>(index));
        face.font = hb_font_create(shapingFace);
        // HarfBuzz counts references: the font keeps its face and the face its blob, so the local
        // references can be dropped at once.
        hb_face_destroy(shapingFace);
        hb_blob_destroy(blob);
        hb_font_set_scale(face.font, int(face.unitsPerEm), int(face.unitsPerEm));
        // The current size is the index the face receives on the next line, so the two pushes must
        // stay in this order. A file that failed to open has returned already and enters no chain.
        chains[weight].push_back(static_cast<int>(faces.size()));
        faces.push_back(face);
    }

    void SetPixelSize(Face& face, int size) {
        // FreeType keeps one current size per face, so it is set again only when a glyph of
        // another size is drawn.
        if (face.pixelSize == size) return;
        FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(size));
        face.pixelSize = size;
    }
};

FontLibrary& FontLibrary::Main() {
    static FontLibrary library(GameFonts());
    return library;
}

std::vector<FontSpec> FontLibrary::GameFonts() {
    return {{"Noto Sans", "fonts-noto-core"}, {"Noto Sans CJK SC", "fonts-noto-cjk"}};
}

FontLibrary::FontLibrary(const std::vector<FontSpec>& families) : _impl(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&_impl->library) != 0) {
        Log::Error("The font renderer cannot start; no text will be drawn.");
        // With no faces the chains stay empty, so FaceFor returns -1 and the other calls give
        // empty results.
        return;
    }
    FcInit();
    for (const FontSpec& wanted : families) {
        bool missing = false;
        for (int weight = 0; weight < Weights; ++weight) {
            std::string file;
            int index = 0;
            // Each weight found becomes a face of its own. A family lacking one weight is still
            // used in the other, and the error is logged once for the family rather than per
            // weight.
            if (FindFile(wanted.family, weight == 1, file, index)) {
                _impl->Open(wanted.family, file, index, weight);
            } else {
                missing = true;
            }
        }
        if (missing) {
            Log::Error("The font \"{}\" is not installed; install the Debian package {}.", wanted.family,
                       wanted.package);
        }
    }
    // A weight without faces borrows the other's, so bold text still shows where only regular exists.
    for (int weight = 0; weight < Weights; ++weight) {
        // The expression `1 - weight` picks the other chain only while there are exactly two
        // weights. If both are empty, both stay empty.
        if (_impl->chains[weight].empty()) _impl->chains[weight] = _impl->chains[1 - weight];
    }
}

FontLibrary::~FontLibrary() = default;

bool FontLibrary::HasFaces() const { return !_impl->faces.empty(); }

int FontLibrary::FaceFor(char32_t code, int weight, std::string_view family) const {
    const std::vector<int>& chain = _impl->chains[std::clamp(weight, 0, Weights - 1)];
    if (chain.empty()) return -1;
    // FreeType returns glyph index 0 for a character the font does not map.
    const auto draws = [&](int face) { return FT_Get_Char_Index(_impl->faces[face].face, code) != 0; };
    if (!family.empty()) {
        // The named family is only a preference: if it lacks the character, the whole chain is
        // tried in order below.
        for (int face : chain)
            if (_impl->faces[face].family == family && draws(face)) return face;
    }
    for (int face : chain)
        if (draws(face)) return face;
    return chain.front();
}

void FontLibrary::Shape(std::u32string_view text, size_t from, size_t to, int face,
                        std::vector<ShapedGlyph>& out) const {
    if (face < 0 || to <= from) return;
    const Face& shaped = _impl->faces[face];
    hb_buffer_t* buffer = hb_buffer_create();
    // The whole text is passed along with the range, so shaping can see the neighbouring
    // characters and clusters count from the start of `text`: a run from 5 begins with cluster 5,
    // not 0.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(from), static_cast<int>(to - from));
    hb_buffer_guess_segment_properties(buffer);
    // Set after the guess, which would otherwise choose the direction from the script.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_shape(shaped.font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
    const float em = 1.0f / shaped.unitsPerEm;
    for (unsigned i = 0; i < count; ++i) {
        // Glyphs are appended, so several runs can collect in one vector. An advance of 600 in a
        // font of 1000 units per em is stored as 0.6.
        out.push_back({info[i].codepoint,
                       info[i].cluster,
                       float(position[i].x_advance) * em,
                       {float(position[i].x_offset) * em, float(position[i].y_offset) * em}});
    }
    hb_buffer_destroy(buffer);
}

FontMetrics FontLibrary::Metrics(int face) const {
    if (face < 0) return {};
    const Face& f = _impl->faces[face];
    const float em = 1.0f / f.unitsPerEm;
    const float height = float(f.face->height) * em;
    const float ascender = float(f.face->ascender) * em, descender = float(f.face->descender) * em;
    // The descender is negative below the baseline, so the subtraction adds its depth: height 1.5,
    // ascender 1 and descender -0.25 leave a gap of 0.25. A font whose height is smaller than that
    // span gets 0.
    return {ascender, descender, std::max(0.0f, height - (ascender - descender))};
}

// The returned reference points into the cache. Adding other glyphs leaves it valid, but a call
// that finds a new glyph generation clears the map and ends it.
const GlyphImage& FontLibrary::Glyph(int face, uint32_t glyph, int pixelSize, int outlinePixels) {
    static const GlyphImage None;
    if (face < 0 || pixelSize <= 0) return None;
    // The limits also keep the size within its 16 bits of the key and the outline within its 8.
    pixelSize = std::min(pixelSize, 512);
    outlinePixels = std::clamp(outlinePixels, 0, 16);
    UiAtlas& atlas = UiAtlas::Main();
    // Checked before the lookup, since cached regions of an older generation no longer hold their
    // glyphs.
    if (_impl->glyphGeneration != atlas.GlyphGeneration()) {
        _impl->glyphs.clear();
        _impl->glyphGeneration = atlas.GlyphGeneration();
    }
    // Glyph 5 of face 1 with outline 2 at size 32 gives 0x501020020.
    const uint64_t key =
        (uint64_t(glyph) << 32) | (uint64_t(face & 0xFF) << 24) | (uint64_t(outlinePixels) << 16) | uint64_t(pixelSize);
    // The entry is made before drawing, so a glyph that fails to load or has no pixels stays as an
    // empty image and is not tried again in this generation.
    auto [entry, added] = _impl->glyphs.try_emplace(key);
    if (!added) return entry->second;
    Face& f = _impl->faces[face];
    _impl->SetPixelSize(f, pixelSize);
    if (FT_Load_Glyph(f.face, glyph, FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Render_Glyph(f.face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return entry->second;
    }
    const FT_Bitmap& bitmap = f.face->glyph->bitmap;
    IVec2 size{int(bitmap.width), int(bitmap.rows)};
    if (size.x == 0 || size.y == 0) return entry->second;
    std::vector<uint8_t> coverage(size_t(size.x) * size.y);
    for (int row = 0; row < size.y; ++row) {
        // FreeType's rows run from the top; the atlas's from the bottom.
        std::copy_n(bitmap.buffer + row * bitmap.pitch, size.x, coverage.begin() + size_t(size.y - 1 - row) * size.x);
    }
    IVec2 bearing{f.face->glyph->bitmap_left, f.face->glyph->bitmap_top};
    if (outlinePixels > 0) {
        IVec2 grown;
        coverage = Dilate(coverage, size, outlinePixels, grown);
        size = grown;
        // The outline moves the top left corner left and up: a bearing of (3, 12) with 2 pixels
        // becomes (1, 14).
        bearing += IVec2(-outlinePixels, outlinePixels);
    }
    std::vector<uint8_t> rgba(coverage.size() * 4, 255);
    // The pixels are white and only alpha carries the coverage.
    for (size_t i = 0; i < coverage.size(); ++i) rgba[i * 4 + 3] = coverage[i];
    GlyphImage& image = entry->second;
    image.region = atlas.Allocate(size, AtlasUse::Glyphs);
    atlas.Write(image.region, rgba);
    image.bearing = bearing;
    // A region of zero width leaves the image marked empty, so there is nothing to draw.
    image.empty = image.region.size.x == 0;
    return image;
}

// Works over two calls. With one page needed and two in use, the first call clears the glyphs and
// asks for a measurement; the next counts the pages filled since. If that is again two, two
// becomes the allowance and clearing waits for a third page.
void FontLibrary::Trim() {
    UiAtlas& atlas = UiAtlas::Main();
    const int pages = atlas.GlyphPages();
    if (_impl->measure) {
        // Texts that truly need more than one page keep them, rather than being cleared every frame.
        _impl->neededPages = std::max(1, pages);
        _impl->measure = false;
        return;
    }
    if (pages <= _impl->neededPages) return;
    // The cache follows the atlas's glyph generation, and forgets its glyphs at the next one drawn.
    atlas.ClearGlyphs();
    _impl->measure = true;
}
