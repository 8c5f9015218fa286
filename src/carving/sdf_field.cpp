/*
 * Lays out a grid of signed distances around a box and reads it back at arbitrary points. Create
 * settles the step first, since the voxel counts, the origin and the band all follow from it.
 * Sample blends the eight voxels around a point, with a direct path for the interior and a
 * bounds-checked one near or beyond the border. Gradient is built on six such samples.
 */
#include "carving/sdf_field.h"

#include <stdexcept>

namespace {

int CheckedProduct(int x, int y, int z) {
    int64_t product = int64_t(x) * y;
    // The first product is checked before the second multiplication, which could otherwise
    // overflow even 64 bits. For example, 50,000 × 50,000 is already beyond the int range and
    // throws.
    if (product > INT32_MAX) throw std::overflow_error("voxel count overflows");
    product *= z;
    if (product > INT32_MAX) throw std::overflow_error("voxel count overflows");
    return static_cast<int>(product);
}

}  // namespace

SdfField SdfField::Create(const Carve::Box3& bounds, float voxelSize, int maxDimPerAxis, float minBand) {
    const Vec3 size = bounds.Extents() * 2.0f;
    const float largest = std::max(size.x, std::max(size.y, size.z));
    // Six voxels are held back for the margins, and the divisor is at least 8. With a largest side
    // of 0.12 and a limit of 66 the step is 0.12 / 60 = 0.002, and a requested 0.001 gives way to
    // it.
    float step = largest / float(std::max(maxDimPerAxis - 6, 8));
    if (step < voxelSize) step = voxelSize;
    SdfField field;
    for (int axis = 0; axis < 3; ++axis)
        field.Dims[axis] = std::min(maxDimPerAxis, static_cast<int>(std::ceil(size[axis] / step)) + 6);
    field.Values.assign(CheckedProduct(field.Dims.x, field.Dims.y, field.Dims.z), 0.0f);
    // The samples span step × (Dims − 1), so going back half of that centres the grid on the box,
    // including whatever the rounding up added.
    field.OriginLocal = bounds.Center() - (step / 2.0f) * Vec3(field.Dims - 1);
    field.VoxelSize = step;
    field.BandClamp = std::max(minBand, 2.0f * step);
    return field;
}

SdfField SdfField::CreateLike(const SdfField& other) {
    SdfField field;
    field.Dims = other.Dims;
    field.OriginLocal = other.OriginLocal;
    field.VoxelSize = other.VoxelSize;
    field.BandClamp = other.BandClamp;
    field.Values.assign(other.Values.size(), 0.0f);
    return field;
}

IVec3 SdfField::Coord(int index) const {
    const int slab = Dims.x * Dims.y;
    // Inverse of Index. In a grid 4 wide and 3 high, index 17 gives x = 17 % 4 = 1, y = (17 % 12)
    // / 4 = 1 and z = 17 / 12 = 1.
    return IVec3(index % Dims.x, (index % slab) / Dims.x, index / slab);
}

float SdfField::Sample(const Vec3& p) const {
    const Vec3 v = LocalToVoxel(p);
    // Inside the grid the corners need no bounds tests, and truncation is the floor.
    if (v.x >= 0 && v.y >= 0 && v.z >= 0 && v.x < float(Dims.x - 1) && v.y < float(Dims.y - 1) &&
        v.z < float(Dims.z - 1)) {
        // The strict upper bounds above guarantee that the neighbours one step up on each axis
        // exist.
        const int ix = int(v.x), iy = int(v.y), iz = int(v.z);
        const float fx = v.x - float(ix), fy = v.y - float(iy), fz = v.z - float(iz);
        const float* base = Values.data() + (ix + Dims.x * (iy + Dims.y * iz));
        const int sy = Dims.x, sz = Dims.x * Dims.y;
        const float c00 = Carve::Lerp(base[0], base[1], fx), c10 = Carve::Lerp(base[sy], base[sy + 1], fx);
        const float c01 = Carve::Lerp(base[sz], base[sz + 1], fx);
        const float c11 = Carve::Lerp(base[sz + sy], base[sz + sy + 1], fx);
        return Carve::Lerp(Carve::Lerp(c00, c10, fy), Carve::Lerp(c01, c11, fy), fz);
    }
    // NaN fails every comparison above and lands here; it has to leave before the conversion to
    // int, which is undefined for it.
    if (!Carve::IsFinite(v)) return BandClamp;
    // Far points are pulled in to just outside the grid, where every corner reads the band anyway.
    const Vec3 near = Carve::Min(Carve::Max(v, Vec3(-2.0f)), Vec3(Dims) + 1.0f);
    // Floor is needed because coordinates can be negative here: −0.5 belongs to cell −1, while
    // truncation would give 0.
    const Vec3 floored(std::floor(near.x), std::floor(near.y), std::floor(near.z));
    const IVec3 i(floored);
    const Vec3 f = near - floored;
    float c[2][2];
    for (int dz = 0; dz < 2; ++dz)
        for (int dy = 0; dy < 2; ++dy)
            c[dy][dz] = Carve::Lerp(ValueAt(i + IVec3(0, dy, dz)), ValueAt(i + IVec3(1, dy, dz)), f.x);
    return Carve::Lerp(Carve::Lerp(c[0][0], c[1][0], f.y), Carve::Lerp(c[0][1], c[1][1], f.y), f.z);
}

Vec3 SdfField::Gradient(const Vec3& p, float h) const {
    // The differences are not divided by 2h, since normalising drops any common scale.
    const float dx = Sample(p + Vec3(h, 0, 0)) - Sample(p - Vec3(h, 0, 0));
    const float dy = Sample(p + Vec3(0, h, 0)) - Sample(p - Vec3(0, h, 0));
    const float dz = Sample(p + Vec3(0, 0, h)) - Sample(p - Vec3(0, 0, h));
    return Carve::NormalizedOrZero(Vec3(dx, dy, dz));
}

int SdfField::SolidVoxelCount() const {
    int count = 0;
    // Zero is not solid, so a freshly created field counts none.
    for (float value : Values) count += value < 0 ? 1 : 0;
    return count;
}
