/*
 * Computes square RGB surface textures from seeded arithmetic and can write them out as PNG. Most
 * generators, Concrete for one, hand a colour function of u and v to Paint, which calls it once
 * per texel and stores the result through Image::Set. The colour functions layer Fractal, which
 * sums Noise, which in turn blends Hash values at lattice corners; Planked and NearestCells draw
 * boards and cell patterns from the same Hash. Shutter instead fills its own image from the
 * finished texels of Painted. No state is kept between calls, and the seeds are constants, so
 * changing one changes the look of its texture.
 */
#include "textures.h"

#include <stb_image_write.h>

#include <functional>

// x and y must lie in 0 to size - 1, since they index the buffer directly. Channels are clamped
// before rounding, so colour functions may overshoot 1, as Painted's scuffs can; 0.5 is stored as
// 128.
void Image::Set(int x, int y, const Vec3& srgb) {
    const size_t at = static_cast<size_t>((y * size + x) * 3);
    for (int c = 0; c < 3; ++c)
        rgb[at + static_cast<size_t>(c)] = static_cast<uint8_t>(std::lround(Math::Clamp01(srgb[c]) * 255.0f));
}

// Rows are packed without padding, hence the stride of size * 3 bytes; stb's zero for a failed
// write becomes false.
bool Image::WritePng(const std::string& path) const {
    return stbi_write_png(path.c_str(), size, size, 3, rgb.data(), size * 3) != 0;
}

namespace CampTextures {
namespace {
// Scrambles a lattice point and a seed into 0 to 1, both ends included. The arithmetic is unsigned
// so that overflow wraps, and only 24 bits are kept because a float holds that many exactly.
float Hash(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / static_cast<float>(0xffffff);
}

// Samples at texel centres: with size 4, u runs 0.125, 0.375, 0.625, 0.875. Staying clear of 0 and
// 1 keeps products such as v * count inside the last board or cell.
Image Paint(int size, const std::function<Vec3(float u, float v)>& colour) {
    Image image(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.Set(x, y,
                      colour((static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                             (static_cast<float>(y) + 0.5f) / static_cast<float>(size)));
    return image;
}

Vec3 Mix(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Math::Clamp01(t); }

/// Boards along u, `count` across v, each cut `butts` times along a repeat: grain, a tone for each board
/// and dark joints.
Vec3 Planked(float u, float v, int count, int butts, const Vec3& light, const Vec3& dark, uint32_t seed) {
    const float row = v * static_cast<float>(count);
    const int board = static_cast<int>(row);
    const float across = row - static_cast<float>(board);
    const float offset = Hash(board, 0, seed);
    // Each board is slid along u by its own amount, so the butt joints of neighbours do not line
    // up.
    const float along = u + offset;
    const float tone = Hash(board, 1, seed);
    // Sixteen noise cells across v against two along u stretch the grain lengthwise; the seed
    // differs per board so that grain does not run on over a joint.
    const float grain = Fractal(along, v * 8, 2, 3, seed + static_cast<uint32_t>(board));
    // 40 half-waves are 20 whole cycles a repeat, so the streaks meet at the tile's edge; the
    // grain term bends them.
    const float streak = std::sin((along * 40 + grain * 6) * Math::Pi) * 0.5f + 0.5f;
    Vec3 c = Mix(dark, light, 0.35f + 0.45f * tone + 0.2f * streak * grain);
    const float knotU = Hash(board, 2, seed),
                d = glm::length(Vec2((along - std::floor(along)) - knotU, across - 0.5f) * Vec2(3, 1));
    // About 45 boards in 100 get a knot, darkest at its centre and fading out by d = 1/12.
    if (Hash(board, 3, seed) > 0.55f) c *= 0.55f + 0.45f * Math::SmoothStep(d * 12);
    const float joint = std::min(across, 1 - across);
    c *= 0.45f + 0.55f * Math::SmoothStep(joint * 18);
    // Measures 0.5 at a cut and 0 midway between cuts. Dividing by `butts` below turns the
    // distance back into tile units, so a joint fades over 1/180 of the repeat however many cuts
    // there are.
    const float butt = std::fabs(std::fmod(along * static_cast<float>(butts) + 10, 1.0f) - 0.5f);
    c *= 0.6f + 0.4f * Math::SmoothStep((0.5f - butt) * 180 / static_cast<float>(butts));
    return c;
}
/// The nearest two points of a jittered grid of `cells` points a side that repeats with the tile: each
/// point lies `margin` or more inside its cell, and its distances are scaled by a random `spread` about 1.
struct Cells {
    // Above any distance the search can meet with the spreads used here, so the first point tested
    // always replaces it.
    float nearest = 9, second = 9;
    int owner = 0;  ///< Which point is nearest.
};
Cells NearestCells(float u, float v, int cells, float margin, float spread, uint32_t seed) {
    const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
    Cells found;
    // A point can lie anywhere in its cell, so the neighbouring cells are searched as well as the
    // one that holds the sample.
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            const int cx = static_cast<int>(std::floor(x)) + i, cy = static_cast<int>(std::floor(y)) + j;
            // The wrapped cell picks the random numbers while the unwrapped one places the point.
            // With 10 cells, cell -1 borrows the point of cell 9 but keeps it just left of the
            // edge, which makes the pattern tile.
            const int wx = (cx % cells + cells) % cells, wy = (cy % cells + cells) % cells;
            const Vec2 centre(static_cast<float>(cx) + margin + (1 - 2 * margin) * Hash(wx, wy, seed),
                              static_cast<float>(cy) + margin + (1 - 2 * margin) * Hash(wx, wy, seed + 2));
            const float d = glm::length(Vec2(x, y) - centre) * (1 - spread / 2 + spread * Hash(wx, wy, seed + 4));
            // The old nearest must move to second before it is overwritten. The owner number is
            // distinct per cell while there are at most 31 a side; callers use 10 and 14.
            if (d < found.nearest)
                found.second = found.nearest, found.nearest = d, found.owner = wx * 31 + wy;
            else if (d < found.second)
                found.second = d;
        }
    return found;
}
}  // namespace

// Blends the four surrounding lattice values, with smoothed fractions so that cell borders show no
// creases. Indices wrap at `period`, so u and v may leave 0 to 1, and scaling them by a whole
// number still tiles.
float Noise(float u, float v, int period, uint32_t seed) {
    const float x = u * static_cast<float>(period), y = v * static_cast<float>(period);
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = Math::SmoothStep(x - static_cast<float>(x0)), fy = Math::SmoothStep(y - static_cast<float>(y0));
    const auto at = [&](int i, int j) {
        return Hash(((i % period) + period) % period, ((j % period) + period) % period, seed);
    };
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return top + (bottom - top) * fy;
}

// Dividing by the summed weights keeps the result in 0 to 1: three octaves weigh 0.5, 0.25 and
// 0.125, together 0.875. It needs at least one octave, or that sum is zero. Each octave takes the
// next seed so that the layers differ.
float Fractal(float u, float v, int period, int octaves, uint32_t seed) {
    float sum = 0, weight = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i, period *= 2, weight *= 0.5f) {
        sum += Noise(u, v, period, seed + static_cast<uint32_t>(i)) * weight;
        total += weight;
    }
    return sum / total;
}

Image Timber(int size) {
    return Paint(size, [](float u, float v) {
        // Long boards, as walls and ceilings are sheathed: one joint a repeat, so they do not read as bricks.
        return Planked(u, v, 6, 1, {0.58f, 0.47f, 0.36f}, {0.29f, 0.22f, 0.16f}, 11);
    });
}

Image Boards(int size) {
    return Paint(size, [](float u, float v) {
        Vec3 c = Planked(u, v, 5, 2, {0.64f, 0.52f, 0.39f}, {0.31f, 0.24f, 0.17f}, 23);
        const float wear = Fractal(u, v, 2, 3, 5);
        c = Mix(c, c * 1.25f + Vec3(0.04f), Math::SmoothStep((wear - 0.45f) * 3));
        // Nails follow u itself, not the boards' random offsets, so they stand in straight lines
        // across the floor, two to a board per repeat.
        const float row = v * 5,
                    nail = glm::length(Vec2(std::fmod(u * 2 + 10, 1.0f) - 0.08f, row - std::floor(row) - 0.5f));
        return nail < 0.035f ? Vec3(0.16f, 0.15f, 0.15f) : c;
    });
}

Image Concrete(int size) {
    return Paint(size, [](float u, float v) {
        const float base = Fractal(u, v, 4, 5, 31), pores = Noise(u, v, 64, 37);
        Vec3 c = Mix({0.38f, 0.37f, 0.35f}, {0.60f, 0.58f, 0.55f}, base);
        // Pores and cracks fade in over a few texels: cut at a threshold they read as square specks and
        // dotted lines once the floor's repeat spreads a texel over a centimetre.
        c *= 1 - 0.22f * Math::SmoothStep((pores - 0.8f) * 10);
        const float stain = Fractal(u, v, 2, 3, 41);
        c *= 0.8f + 0.2f * Math::SmoothStep((0.6f - stain) * 4);
        // Cracks follow the contour where the noise crosses 0.5, which gives thin winding lines;
        // they fade out 0.008 either side of it.
        const float crack = std::fabs(Fractal(u, v, 3, 4, 43) - 0.5f);
        c *= 0.68f + 0.32f * Math::SmoothStep(crack / 0.008f);
        return c;
    });
}

Image Snow(int size) {
    return Paint(size, [](float u, float v) {
        const float drift = Fractal(u, v, 4, 5, 51), sparkle = Noise(u, v, 128, 53);
        Vec3 c = Mix({0.74f, 0.79f, 0.88f}, {0.95f, 0.96f, 0.99f}, drift);
        if (sparkle > 0.93f) c = Vec3(1);
        return c;
    });
}

Image Enamel(int size) {
    return Paint(size, [](float u, float v) {
        // The halo's ramp starts at 0.74 and is full at 0.78, exactly where bare iron takes over,
        // so moving one threshold means moving the other.
        const float chips = Fractal(u, v, 16, 3, 61), dirt = Fractal(u, v, 2, 3, 63);
        Vec3 c = Mix({0.80f, 0.82f, 0.80f}, {0.92f, 0.93f, 0.90f}, dirt);
        // Small chips down to the iron, each with a rust-brown halo where the glaze has crazed.
        c = Mix(c, c * Vec3(0.85f, 0.78f, 0.7f), Math::SmoothStep((chips - 0.74f) * 25));
        if (chips > 0.78f) c = Mix({0.10f, 0.10f, 0.11f}, {0.32f, 0.18f, 0.10f}, Noise(u, v, 32, 65));
        return c;
    });
}

Image Painted(int size) {
    return Paint(size, [](float u, float v) {
        const float brush = Noise(u * 0.25f, v, 96, 171), mottle = Fractal(u, v, 4, 4, 173);
        Vec3 c = Vec3(0.86f + 0.06f * mottle + 0.03f * brush);
        const float scuff = Fractal(u, v, 8, 3, 175);
        c = Mix(c, Vec3(1.12f, 1.1f, 1.04f), Math::SmoothStep((scuff - 0.7f) * 8) * 0.6f);
        return c * (0.9f + 0.1f * Math::SmoothStep(v * 3));
    });
}

Image Shutter(int size) {
    const Image painted = Painted(size);
    Image image(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            const float row = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * ShutterSlats;
            // The slat's index divided by the period lands on a lattice column, so the tone, 0.92
            // to 1.02, is constant across a slat.
            const float t = row - std::floor(row),
                        tone = 0.92f + 0.1f * Noise(std::floor(row) / ShutterSlats, 0.3f, ShutterSlats, 7);
            // Across a slat: the seam, the lip that catches the light, the face darkening into the next seam.
            const float seam = 1 - 0.8f * (1 - Math::SmoothStep(t / 0.1f)),
                        lip = 0.22f * Math::SmoothStep((t - 0.1f) / 0.05f) * (1 - Math::SmoothStep((t - 0.22f) / 0.1f));
            const float face = 1 - 0.25f * Math::SmoothStep((t - 0.55f) / 0.45f);
            const size_t at = static_cast<size_t>((y * size + x) * 3);
            const Vec3 base(painted.rgb[at] / 255.0f, painted.rgb[at + 1] / 255.0f, painted.rgb[at + 2] / 255.0f);
            // The lip is added after the multiplications, so the seam and face shading do not dim
            // it.
            image.Set(x, y, base * tone * seam * face + Vec3(lip) * (0.5f + 0.5f * Noise(u, 0.5f, 32, 9)));
        }
    return image;
}

Image Galvanised(int size) {
    return Paint(size, [](float u, float v) {
        // Spangle: crystals of zinc a few centimetres across, each lit its own way, with a feathered grain.
        constexpr int Cells = 14;
        const float x = u * Cells, y = v * Cells;
        // Inside this lambda `Cells` is the count, hiding the struct. With margin and spread both
        // 0 the crystals are plain nearest-point regions, and `owner` gives each one brightness
        // and one grain direction.
        const auto [nearest, second, owner] = NearestCells(u, v, Cells, 0, 0, 151);
        const float facet = Hash(owner, 1, 155), angle = Hash(owner, 2, 157) * Math::Pi;
        const float feather = std::sin((x * std::cos(angle) + y * std::sin(angle)) * 40) * 0.5f + 0.5f;
        Vec3 c = Mix({0.58f, 0.6f, 0.61f}, {0.72f, 0.74f, 0.75f}, 0.75f * facet + 0.25f * feather);
        c *= 0.94f + 0.06f * Math::SmoothStep((second - nearest) * 12);
        // White bloom where water has stood, and a few dark specks of rust coming through.
        const float bloom = Fractal(u, v, 3, 4, 159);
        c = Mix(c, {0.78f, 0.79f, 0.77f}, Math::SmoothStep((bloom - 0.58f) * 5) * 0.7f);
        if (Noise(u, v, 64, 161) > 0.9f) c = Mix(c, {0.33f, 0.2f, 0.12f}, 0.6f);
        return c;
    });
}

Image Iron(int size) {
    return Paint(size, [](float u, float v) {
        const float scale = Fractal(u, v, 6, 4, 71), rust = Fractal(u, v, 3, 3, 73);
        // Blackened but not black: under the lamps a stove or a tub still shows its roundness.
        Vec3 c = Mix({0.17f, 0.17f, 0.18f}, {0.33f, 0.32f, 0.32f}, scale);
        return Mix(c, {0.36f, 0.20f, 0.11f}, Math::SmoothStep((rust - 0.62f) * 6));
    });
}

Image Sackcloth(int size) {
    return Paint(size, [](float u, float v) {
        const float warp = std::sin(u * 96 * Math::Pi) * 0.5f + 0.5f, weft = std::sin(v * 96 * Math::Pi) * 0.5f + 0.5f;
        // Checks alternate between the two threads, 48 a side; the even number keeps them
        // alternating across the tile's edge.
        const float weave = (static_cast<int>(u * 48) + static_cast<int>(v * 48)) % 2 ? warp : weft;
        const float dirt = Fractal(u, v, 3, 4, 81);
        Vec3 c = Mix({0.42f, 0.33f, 0.21f}, {0.70f, 0.58f, 0.40f}, 0.35f + 0.45f * weave + 0.2f * dirt);
        return c * (0.75f + 0.25f * Math::SmoothStep((dirt - 0.3f) * 3));
    });
}

Image Bark(int size) {
    return Paint(size, [](float u, float v) {
        // Sixteen cells across u against four along v draw the furrows out along v.
        const float furrow = Fractal(u * 4, v, 4, 4, 91);
        return Mix({0.12f, 0.08f, 0.06f}, {0.38f, 0.28f, 0.20f}, Math::SmoothStep((furrow - 0.35f) * 3));
    });
}

Image Needles(int size) {
    return Paint(size, [](float u, float v) {
        const float tuft = Fractal(u, v, 8, 4, 101), strand = Noise(u * 4, v, 64, 103);
        return Mix({0.05f, 0.13f, 0.10f}, {0.17f, 0.30f, 0.21f}, 0.6f * tuft + 0.4f * strand);
    });
}

Image Paper(int size) {
    return Paint(size, [](float u, float v) {
        Vec3 c = Mix({0.86f, 0.82f, 0.70f}, {0.93f, 0.90f, 0.80f}, Fractal(u, v, 4, 4, 111));
        const float line = std::fmod(v * 24, 1.0f);
        // The first three rules, at v = 0, 1/24 and 2/24, are left out as a top margin; the red
        // line comes last so that it covers the rules it crosses.
        if (line < 0.06f && v > 0.12f) c = Mix(c, {0.45f, 0.52f, 0.62f}, 0.5f);
        if (std::fabs(u - 0.12f) < 0.004f) c = {0.70f, 0.16f, 0.12f};
        return c;
    });
}

Image Heap(int size) {
    return Paint(size, [](float u, float v) {
        // The nearest of a jittered grid of lumps, 10 a side.
        const auto [nearest, second, owner] = NearestCells(u, v, 10, 0.2f, 0.4f, 131);
        // The gap is 0 where two lumps are equally near, and full once the distances differ by
        // 0.2, which outlines each lump in shadow.
        const float dome = Math::Clamp01(1 - nearest * 1.4f), gap = Math::SmoothStep((second - nearest) * 5);
        Vec3 c = Mix({0.36f, 0.25f, 0.15f}, {0.72f, 0.55f, 0.34f}, 0.35f * Hash(owner, 1, 141) + 0.65f * dome);
        if (Noise(u, v, 96, 143) > 0.8f) c *= 0.7f;
        return c * (0.35f + 0.65f * gap);
    });
}

Image Plaster(int size) {
    return Paint(size, [](float u, float v) {
        const float wash = Fractal(u, v, 4, 5, 121), lath = std::fmod(v * 8, 1.0f);
        Vec3 c = Mix({0.66f, 0.63f, 0.56f}, {0.82f, 0.79f, 0.71f}, wash);
        return c * (lath < 0.05f ? 0.93f : 1.0f);
    });
}
}  // namespace CampTextures
