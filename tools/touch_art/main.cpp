// Draws the touch layer's pictures into the build's generated folder: one glyph per control function
// under P27Touch/, the glyph atlas PotatoTouchGlyphs, the menu plate, and the generic control face and
// stick knob under P28Touch/. Run as marvolk_touch_art FOLDER.
#include "engine/render/screenshot.h"
#include "frame/input/touch/touch_visual_style.h"
#include "glyph_canvas.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {
constexpr Color White{1, 1, 1, 1};
// Painters lay this opaque dark tone over white shapes to mark details, such as the potato's spots
// and the journal's lines, so the white shape has to be drawn first.
constexpr Color Shade{0.16f, 0.12f, 0.09f, 1};
using Painter = std::function<void(GlyphCanvas&)>;

// Both arms run back from the tip, against `direction`, one up and one down. With tip (74, 48),
// size 24 and direction 1 they end at (50, 72) and (50, 24), so the mark points right; -1 mirrors
// it.
void Chevron(GlyphCanvas& c, Vec2 tip, float size, float direction, float width) {
    c.Segment(tip, tip + Vec2(-direction * size, size), width, White);
    c.Segment(tip, tip + Vec2(-direction * size, -size), width, White);
}

void Arrow(GlyphCanvas& c, Vec2 from, Vec2 to, float width) {
    // The two ends must differ: normalizing a zero vector divides by zero. `across` is `along`
    // turned a quarter, and spreads the head to both sides.
    const Vec2 along = glm::normalize(to - from), across{-along.y, along.x};
    // The shaft stops 10 units short, halfway into the 20-unit head. The head is 14 units wide
    // there, which hides the end of the 8 to 10 unit shafts used here and keeps the point sharp.
    c.Segment(from, to - along * 10.0f, width, White);
    c.Triangle(to, to - along * 20.0f + across * 14.0f, to - along * 20.0f - across * 14.0f, White);
}

void Potato(GlyphCanvas& c) { c.Ellipse({48, 46}, {30, 22}, White); }

// Two triangles sharing a diagonal make a tapered body, 48 units wide at the rim and 32 at the
// base. The half circle that stands on the rim is the handle.
void Bucket(GlyphCanvas& c, Vec2 at) {
    c.Triangle(at + Vec2(-24, 14), at + Vec2(24, 14), at + Vec2(16, -22), White);
    c.Triangle(at + Vec2(-24, 14), at + Vec2(16, -22), at + Vec2(-16, -22), White);
    c.Arc(at + Vec2(0, 14), 20, 5, 0, 180, White);
}

// Painters use fixed coordinates centred on 48, with y growing upwards, and hold no state, so the
// order of entries does not matter. The enum value, not the position in this table, picks a
// glyph's place in the atlas.
const std::pair<TouchGlyph, Painter> Glyphs[] = {
    {TouchGlyph::Move,
     [](GlyphCanvas& c) {
         for (Vec2 d : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
             Arrow(c, Vec2(48) + d * 8.0f, Vec2(48) + d * 40.0f, 8);
     }},
    {TouchGlyph::Sight,
     [](GlyphCanvas& c) {
         c.Ring({48, 48}, 26, 7, White);
         c.Disc({48, 48}, 7, White);
         for (Vec2 d : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
             c.Segment(Vec2(48) + d * 30.0f, Vec2(48) + d * 44.0f, 7, White);
     }},
    {TouchGlyph::Hand,
     [](GlyphCanvas& c) {
         c.Box({48, 34}, {20, 18}, 9, White);
         // The fingers stand at x = 33, 43, 53 and 63. The first and last end at y = 70 and the
         // middle two at 78.
         for (int i = 0; i < 4; ++i)
             c.Segment({33 + 10.0f * float(i), 44}, {33 + 10.0f * float(i), 78 - (i == 0 || i == 3 ? 8.0f : 0.0f)}, 8,
                       White);
         c.Segment({30, 32}, {14, 52}, 9, White);
     }},
    {TouchGlyph::Bucket,
     [](GlyphCanvas& c) {
         Bucket(c, {48, 44});
     }},
    {TouchGlyph::Throw,
     [](GlyphCanvas& c) {
         c.Arc({48, 16}, 36, 8, 35, 160, White);
         c.Triangle({84, 44}, {62, 46}, {80, 24}, White);
         c.Disc({14, 28}, 9, White);
     }},
    {TouchGlyph::Pour,
     [](GlyphCanvas& c) {
         c.Triangle({20, 80}, {62, 62}, {36, 42}, White);
         c.Arc({34, 70}, 18, 5, 60, 200, White);
         for (int i = 0; i < 3; ++i) c.Disc({64 + 6.0f * float(i), 36 - 12.0f * float(i)}, 6, White);
     }},
    {TouchGlyph::Toggle,
     [](GlyphCanvas& c) {
         // The corner radius equals half the height, so the ends are full half circles and the box
         // becomes a pill.
         c.Box({48, 48}, {36, 18}, 18, White);
         c.Disc({66, 48}, 13, Shade);
     }},
    {TouchGlyph::Interact,
     [](GlyphCanvas& c) {
         c.Ring({48, 48}, 34, 6, White);
         c.Disc({48, 48}, 18, White);
     }},
    {TouchGlyph::Jump,
     [](GlyphCanvas& c) {
         Arrow(c, {48, 30}, {48, 86}, 10);
         c.Segment({20, 14}, {76, 14}, 8, White);
     }},
    {TouchGlyph::Crouch,
     [](GlyphCanvas& c) {
         Chevron(c, {48, 34}, 22, 0, 9);
         c.Segment({48, 34}, {26, 56}, 9, White);
         c.Segment({48, 34}, {70, 56}, 9, White);
         c.Segment({48, 60}, {26, 82}, 9, White);
         c.Segment({48, 60}, {70, 82}, 9, White);
         c.Segment({20, 14}, {76, 14}, 8, White);
     }},
    {TouchGlyph::Clean,
     [](GlyphCanvas& c) {
         Potato(c);
         c.Triangle({76, 92}, {70, 74}, {82, 74}, White);
         c.Triangle({76, 56}, {70, 74}, {82, 74}, White);
         c.Triangle({58, 74}, {76, 68}, {76, 80}, White);
         c.Triangle({94, 74}, {76, 68}, {76, 80}, White);
     }},
    {TouchGlyph::Raw,
     [](GlyphCanvas& c) {
         Potato(c);
         for (Vec2 p : {Vec2(36, 52), Vec2(56, 40), Vec2(62, 56), Vec2(40, 36)}) c.Disc(p, 4.5f, Shade);
     }},
    {TouchGlyph::Peel,
     [](GlyphCanvas& c) {
         c.Triangle({14, 30}, {74, 58}, {66, 44}, White);
         c.Box({80, 62}, {10, 6}, 3, White);
         c.Arc({34, 30}, 14, 5, 180, 340, White);
     }},
    {TouchGlyph::Rotate,
     [](GlyphCanvas& c) {
         c.Arc({48, 48}, 30, 9, 40, 320, White);
         c.Triangle({82, 68}, {60, 62}, {78, 40}, White);
     }},
    {TouchGlyph::PreviousKnife,
     [](GlyphCanvas& c) {
         Chevron(c, {22, 48}, 24, -1, 10);
         Chevron(c, {50, 48}, 24, -1, 10);
         c.Segment({76, 24}, {76, 72}, 8, White);
     }},
    {TouchGlyph::NextKnife,
     [](GlyphCanvas& c) {
         Chevron(c, {74, 48}, 24, 1, 10);
         Chevron(c, {46, 48}, 24, 1, 10);
         c.Segment({20, 24}, {20, 72}, 8, White);
     }},
    {TouchGlyph::Exit,
     [](GlyphCanvas& c) {
         c.Frame({32, 48}, {18, 34}, 3, 7, White);
         Arrow(c, {40, 48}, {90, 48}, 9);
     }},
    {TouchGlyph::Journal,
     [](GlyphCanvas& c) {
         c.Box({48, 48}, {28, 36}, 5, White);
         for (int i = 0; i < 4; ++i) c.Segment({32, 66 - 12.0f * float(i)}, {64, 66 - 12.0f * float(i)}, 4, Shade);
     }},
    {TouchGlyph::Menu,
     [](GlyphCanvas& c) {
         for (int i = 0; i < 3; ++i) c.Segment({20, 28 + 20.0f * float(i)}, {76, 28 + 20.0f * float(i)}, 10, White);
     }},
    {TouchGlyph::Plate,
     [](GlyphCanvas& c) {
         c.Frame({48, 48}, {38, 30}, 10, 7, White);
     }},
    {TouchGlyph::Pull,
     [](GlyphCanvas& c) {
         // The arc is the lower half of a circle of radius 24, so it ends at x = 24 and x = 72 at
         // height 50, exactly where the two legs start.
         c.Arc({48, 50}, 24, 14, 180, 360, White);
         c.Segment({24, 50}, {24, 80}, 14, White);
         c.Segment({72, 50}, {72, 80}, 14, White);
         c.Segment({16, 82}, {32, 82}, 6, Shade);
         c.Segment({64, 82}, {80, 82}, 6, Shade);
     }},
    {TouchGlyph::Scoop,
     [](GlyphCanvas& c) {
         Bucket(c, {48, 34});
         Arrow(c, {48, 92}, {48, 58}, 8);
     }},
    {TouchGlyph::Help,
     [](GlyphCanvas& c) {
         // Three quarters of a circle, from the bottom round the right side to the left. The
         // bottom lies at 60 - 18 = 42, where the stem below takes over.
         c.Arc({48, 60}, 18, 10, -90, 180, White);
         c.Segment({48, 42}, {48, 32}, 10, White);
         c.Disc({48, 14}, 7, White);
     }},
};

// A failed PNG is reported and returned as false, so the caller can carry on with the other
// pictures. A folder that cannot be created throws instead.
bool Write(const std::filesystem::path& file, const RenderImage& image) {
    std::filesystem::create_directories(file.parent_path());
    if (Screenshot::WritePng(file.string(), image)) return true;
    std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
    return false;
}

/// The generic round metal face of a control, and the knob of the stick.
RenderImage Face(bool knob) {
    GlyphCanvas c(128);
    if (knob) {
        c.Disc({64, 64}, 60, {0.62f, 0.49f, 0.33f, 1});
        // The lighter disc sits 4 units higher than the dark one, which leaves a rim of 6 units at
        // the top and 14 at the bottom, so the knob looks raised.
        c.Disc({64, 68}, 50, {0.85f, 0.7f, 0.48f, 1});
        return c.Image();
    }
    c.Disc({64, 64}, 62, {0.55f, 0.42f, 0.28f, 0.95f});
    // Covers all but the outer 5 units of the first disc, which remain as the rim. Both are
    // slightly see-through.
    c.Disc({64, 64}, 57, {0.13f, 0.11f, 0.09f, 0.92f});
    c.Ring({64, 64}, 50, 2, {0.72f, 0.58f, 0.38f, 0.6f});
    return c.Image();
}

RenderImage MenuPlate() {
    GlyphCanvas c(128);
    c.Box({64, 64}, {62, 62}, 20, {0.64f, 0.52f, 0.36f, 1});
    c.Box({64, 64}, {58, 58}, 17, {1, 1, 1, 1});
    c.Frame({64, 64}, {52, 52}, 13, 2, {0.7f, 0.6f, 0.45f, 1});
    return c.Image();
}
}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    RenderImage atlas{{TouchVisualStyle::AtlasSize, TouchVisualStyle::AtlasSize}, {}};
    // Four zero bytes per pixel make the whole atlas transparent, so tiles that no glyph fills
    // stay clear.
    atlas.rgba.assign(size_t(atlas.size.x) * size_t(atlas.size.y) * 4, 0);
    bool ok = true;
    for (const auto& [glyph, paint] : Glyphs) {
        GlyphCanvas canvas(TouchVisualStyle::TileSize);
        paint(canvas);
        // The write stands before `&& ok`, so an earlier failure does not skip it. The same order
        // is kept for the other pictures below.
        ok = Write(folder / "P27Touch" / (std::string(TouchGlyphName(glyph)) + ".png"), canvas.Image()) && ok;
        const int index = int(glyph), tile = TouchVisualStyle::TileSize;
        // Glyphs after Plate in the enum get their own PNG but no atlas tile. Moving enum values
        // across Plate, or reordering those before it, changes what the atlas holds.
        if (glyph > TouchGlyph::Plate) continue;
        // Tiles fill from the left, and later rows get a smaller y. With, say, 4 columns, 96-pixel
        // tiles and a 384-pixel atlas, index 5 goes to x0 = 96 and y0 = 384 - 96 - 96 = 192.
        const int x0 = (index % TouchVisualStyle::Columns) * tile,
                  y0 = atlas.size.y - (index / TouchVisualStyle::Columns) * tile - tile;
        // An atlas row is longer than a tile row, so the tile is copied one row at a time, each to
        // its own offset in the atlas.
        for (int y = 0; y < tile; ++y)
            std::copy_n(canvas.Image().rgba.begin() + ptrdiff_t(y) * tile * 4, tile * 4,
                        atlas.rgba.begin() + (ptrdiff_t(y0 + y) * atlas.size.x + x0) * 4);
    }
    ok = Write(folder / (std::string(TouchVisualStyle::AtlasPath) + ".png"), atlas) && ok;
    ok = Write(folder / "P27Touch" / "MenuPlate.png", MenuPlate()) && ok;
    ok = Write(folder / "P28Touch" / "Move.png", Face(false)) && ok;
    ok = Write(folder / "P28Touch" / "Knob.png", Face(true)) && ok;
    return ok ? 0 : 1;
}
