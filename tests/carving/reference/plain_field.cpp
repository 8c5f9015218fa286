/*
 * Reads a voxel field at any point by plain trilinear interpolation. Sample blends the eight
 * voxels around the point, and Gradient takes six samples to find the direction in which the value
 * rises. Both fetch voxels through At, so points beyond the grid need no case of their own.
 */
#include "plain_carving.h"

#include "carving/oct_normal.h"

#include <cfloat>

namespace Plain {

namespace {
// Keep this form: a * (1 - t) + b * t rounds differently and would break a bit-for-bit comparison.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
float At(const SdfField& f, int x, int y, int z) {
    if (x < 0 || y < 0 || z < 0 || x >= f.Dims.x || y >= f.Dims.y || z >= f.Dims.z) return f.BandClamp;
    return f.Values[x + f.Dims.x * (y + f.Dims.y * z)];
}
}  // namespace

float Sample(const SdfField& field, const Vec3& p) {
    const Vec3 v = (p - field.OriginLocal) / field.VoxelSize;
    // Floor rather than a bare cast: -0.25 must fall in cell -1 with fraction 0.75, not in cell 0.
    const int ix = int(std::floor(v.x)), iy = int(std::floor(v.y)), iz = int(std::floor(v.z));
    const float fx = v.x - float(ix), fy = v.y - float(iy), fz = v.z - float(iz);
    const float c00 = Lerp(At(field, ix, iy, iz), At(field, ix + 1, iy, iz), fx);
    const float c10 = Lerp(At(field, ix, iy + 1, iz), At(field, ix + 1, iy + 1, iz), fx);
    const float c01 = Lerp(At(field, ix, iy, iz + 1), At(field, ix + 1, iy, iz + 1), fx);
    const float c11 = Lerp(At(field, ix, iy + 1, iz + 1), At(field, ix + 1, iy + 1, iz + 1), fx);
    return Lerp(Lerp(c00, c10, fy), Lerp(c01, c11, fy), fz);
}

Vec3 Gradient(const SdfField& field, const Vec3& p, float h) {
    const float dx = Sample(field, p + Vec3(h, 0, 0)) - Sample(field, p - Vec3(h, 0, 0));
    const float dy = Sample(field, p + Vec3(0, h, 0)) - Sample(field, p - Vec3(0, h, 0));
    const float dz = Sample(field, p + Vec3(0, 0, h)) - Sample(field, p - Vec3(0, 0, h));
    const float len2 = dx * dx + dy * dy + dz * dz;
    // Written as a negation so that a NaN length also gives the zero vector.
    if (!(len2 > FLT_MIN)) return Vec3(0.0f);
    const float inv = 1.0f / std::sqrt(len2);
    return Vec3(dx * inv, dy * inv, dz * inv);
}

}  // namespace Plain
