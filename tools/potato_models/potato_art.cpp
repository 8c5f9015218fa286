/*
 * Computes the skin images texel by texel from layered value noise, then bakes that skin onto a
 * potato shape as seen from its centre. The albedo and the normal map read the same height
 * function, so dark speckles and bumps line up. The shell map takes a finished albedo and samples
 * it at surface points, so the albedo has to be made first. Nothing here keeps state between
 * calls: the same size and shape give the same texels.
 */
#include "potato_art.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

/// Value noise on a lattice that wraps every `period` cells, so the texture tiles.
float Noise(float x, float y, int period, uint32_t seed) {
    // Adding the period before the second remainder keeps negative cells in range: with period 8,
    // cell -1 becomes 7. Unsigned overflow wraps by definition, so the hash does not depend on the
    // machine.
    const auto hash = [&](int i, int j) {
        uint32_t h = uint32_t((i % period + period) % period) * 73856093u ^
                     uint32_t((j % period + period) % period) * 19349663u ^ seed * 83492791u;
        h ^= h >> 13;
        h *= 1274126177u;
        return float(h & 0xFFFF) / 65535.0f;
    };
    const int i = int(std::floor(x)), j = int(std::floor(y));
    const float fx = x - float(i), fy = y - float(j);
    // The smoothed fractions have zero slope at both ends of a cell; plain linear blending would
    // show creases along the lattice lines.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = hash(i, j) + (hash(i + 1, j) - hash(i, j)) * sx;
    const float bottom = hash(i, j + 1) + (hash(i + 1, j + 1) - hash(i, j + 1)) * sx;
    return top + (bottom - top) * sy;
}

/// Speckle height at texel (x, y) of a `size` image, 0 … 1.
float Height(int x, int y, int size) {
    float sum = 0, weight = 0;
    for (int octave = 0; octave < 4; ++octave) {
        // Periods run 8, 16, 32, 64 with weights 1, 0.5, 0.25, 0.125. Dividing by their sum,
        // 1.875, brings the result back to 0 … 1. Whole-number periods keep the image tileable.
        const int period = 8 << octave;
        const float w = 1.0f / float(1 << octave);
        sum += w * Noise(float(x) * period / size, float(y) * period / size, period, uint32_t(octave));
        weight += w;
    }
    return sum / weight;
}

Vec3 SkinColour(float height, float eye) {
    const Vec3 light(0.66f, 0.5f, 0.32f), dark(0.42f, 0.3f, 0.18f), eyeColour(0.3f, 0.2f, 0.12f);
    const Vec3 skin = dark + (light - dark) * Math::SmoothStep(height);
    return skin + (eyeColour - skin) * eye;
}

// Nearest-texel lookup that repeats the image: u = -0.25 reads at 0.75. The remainder matters when
// a tiny negative u has a fraction that rounds to 1, which would index one past the row.
Vec3 Texel(const Image& image, float u, float v) {
    const int x = int(std::floor((u - std::floor(u)) * image.size)) % image.size;
    const int y = int(std::floor((v - std::floor(v)) * image.size)) % image.size;
    const uint8_t* p = image.rgb.data() + 3 * (x + image.size * y);
    return Vec3(p[0], p[1], p[2]) / 255.0f;
}

// Unfolds the square -1 … 1 onto the sphere. Points with |a| + |b| up to 1 give the +z half, and
// the corners fold over to -z: (0.75, 0.75) becomes (0.25, 0.25, -0.5) before normalizing. Both
// folded values are computed before either is stored, as each needs the other's old value.
Vec3 OctDirection(float a, float b) {
    float z = 1 - std::fabs(a) - std::fabs(b);
    if (z < 0) {
        const float fa = (1 - std::fabs(b)) * (a < 0 ? -1.0f : 1.0f), fb = (1 - std::fabs(a)) * (b < 0 ? -1.0f : 1.0f);
        a = fa;
        b = fb;
    }
    return glm::normalize(Vec3(a, b, z));
}

}  // namespace

void Image::Set(int x, int y, const Vec3& c) {
    uint8_t* p = rgb.data() + 3 * (x + size * y);
    for (int k = 0; k < 3; ++k) p[k] = uint8_t(std::lround(Math::Clamp01(c[k]) * 255));
}

Image SkinAlbedo(int size) {
    Image image{size, std::vector<uint8_t>(size_t(3) * size * size)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Noise up to 0.82 gives no eye and 0.945 or more a full one; 0.88 gives 0.48.
            const float eye = Math::Clamp01((Noise(float(x) * 6 / size, float(y) * 6 / size, 6, 99u) - 0.82f) * 8);
            image.Set(x, y, SkinColour(Height(x, y, size), eye));
        }
    return image;
}

Image SkinNormal(int size) {
    Image image{size, std::vector<uint8_t>(size_t(3) * size * size)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Neighbours wrap around the edges, so the normals tile like the heights do.
            const float dx = Height((x + 1) % size, y, size) - Height((x + size - 1) % size, y, size);
            const float dy = Height(x, (y + 1) % size, size) - Height(x, (y + size - 1) % size, size);
            const Vec3 n = glm::normalize(Vec3(-dx * 4, -dy * 4, 1));
            image.Set(x, y, n * 0.5f + 0.5f);
        }
    return image;
}

Image ShellMap(const PotatoShape& shape, const Image& albedo, int size) {
    Image image{size, std::vector<uint8_t>(size_t(3) * size * size)};
    constexpr float TexturesPerMetre = 12;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Vec3 d = OctDirection((float(x) + 0.5f) / size * 2 - 1, (float(y) + 0.5f) / size * 2 - 1);
            const Vec3 p = shape.Surface(d) * TexturesPerMetre;
            // Dividing by the sum makes the three weights add up to 1, which keeps the blend as
            // bright as the albedo: direction (0.6, 0.8, 0) weighs the projections 0.43, 0.57 and
            // 0.
            Vec3 w = glm::abs(d);
            w /= w.x + w.y + w.z;
            image.Set(x, y,
                      Texel(albedo, p.y, p.z) * w.x + Texel(albedo, p.x, p.z) * w.y + Texel(albedo, p.x, p.y) * w.z);
        }
    return image;
}

bool WritePng(const std::string& path, const Image& image) {
    return stbi_write_png(path.c_str(), image.size, image.size, 3, image.rgb.data(), image.size * 3) != 0;
}
