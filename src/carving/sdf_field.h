// A regular grid of signed distances in a potato's mesh-local space.
#pragma once

#include "carving/carve_math.h"

#include <cstdint>
#include <vector>

/// Signed distances in metres, negative inside the solid, kept within [-BandClamp, +BandClamp]. Voxel
/// (x, y, z) sits at `OriginLocal` + (x, y, z) × `VoxelSize` and is stored at x + X × (y + Y × z).
class SdfField {
public:
    IVec3 Dims{0};
    Vec3 OriginLocal{0.0f};
    float VoxelSize = 0;
    float BandClamp = 0;
    std::vector<float> Values;

    /// A zero-filled field sized to `bounds`: the step is at least `voxelSize`, grown so that no axis
    /// needs more than `maxDimPerAxis` voxels, with three voxels of margin on each side. Throws
    /// std::overflow_error when the voxel count does not fit an int.
    static SdfField Create(const Carve::Box3& bounds, float voxelSize, int maxDimPerAxis, float minBand);
    /// The same grid as `other`, zero-filled.
    static SdfField CreateLike(const SdfField& other);

    bool IsCreated() const { return !Values.empty(); }
    int VoxelCount() const { return Dims.x * Dims.y * Dims.z; }
    float VoxelVolume() const { return VoxelSize * VoxelSize * VoxelSize; }

    int Index(const IVec3& c) const { return c.x + Dims.x * (c.y + Dims.y * c.z); }
    IVec3 Coord(int index) const;
    Vec3 VoxelToLocal(const IVec3& c) const { return OriginLocal + Vec3(c) * VoxelSize; }
    Vec3 LocalToVoxel(const Vec3& p) const { return (p - OriginLocal) / VoxelSize; }
    bool InBounds(const IVec3& c) const {
        return c.x >= 0 && c.y >= 0 && c.z >= 0 && c.x < Dims.x && c.y < Dims.y && c.z < Dims.z;
    }
    /// The stored value, or +BandClamp outside the grid.
    float ValueAt(const IVec3& c) const { return InBounds(c) ? Values[Index(c)] : BandClamp; }

    /// Trilinear value at a local point; corners outside the grid read +BandClamp, and a point that is
    /// not finite reads +BandClamp.
    float Sample(const Vec3& p) const { return SampleVoxel(LocalToVoxel(p)); }
    /// The same at a point given in fractional voxel coordinates, `LocalToVoxel(p)`.
    float SampleVoxel(const Vec3& v) const { return InsideCells(v, v) ? SampleCell(v) : SampleNearEdge(v); }
    /// Unit direction of increasing distance by central differences of half-width `VoxelSize`.
    Vec3 Gradient(const Vec3& p) const { return Gradient(p, VoxelSize); }
    /// The same with half-width `h`; the zero vector on a flat region.
    Vec3 Gradient(const Vec3& p, float h) const { return Gradient(p, LocalToVoxel(p), h); }
    /// The same for a point whose voxel coordinates `v` = `LocalToVoxel(p)` are known.
    Vec3 Gradient(const Vec3& p, const Vec3& v, float h) const {
        // The six points share the voxel coordinates of `p` on the axes they do not move along, and one
        // test tells whether all of them lie inside the grid.
        const Vec3 o = OriginLocal;
        const float s = VoxelSize;
        const Vec3 up(((p.x + h) - o.x) / s, ((p.y + h) - o.y) / s, ((p.z + h) - o.z) / s);
        const Vec3 down(((p.x - h) - o.x) / s, ((p.y - h) - o.y) / s, ((p.z - h) - o.z) / s);
        const Vec3 x1(up.x, v.y, v.z), x0(down.x, v.y, v.z), y1(v.x, up.y, v.z), y0(v.x, down.y, v.z);
        const Vec3 z1(v.x, v.y, up.z), z0(v.x, v.y, down.z);
        const bool inside = InsideCells(Carve::Min(v, down), Carve::Max(v, up));
        const auto at = [&](const Vec3& w) { return inside ? SampleCell(w) : SampleVoxel(w); };
        const float dx = at(x1) - at(x0), dy = at(y1) - at(y0), dz = at(z1) - at(z0);
        return Carve::NormalizedOrZero(Vec3(dx, dy, dz));
    }
    int SolidVoxelCount() const;

private:
    /// Whether every point of the box [lo, hi] (voxel coordinates) lies in a cell of the grid, where
    /// its eight corners need no bounds tests and truncation is the floor.
    bool InsideCells(const Vec3& lo, const Vec3& hi) const {
        return lo.x >= 0 && lo.y >= 0 && lo.z >= 0 && hi.x < float(Dims.x - 1) && hi.y < float(Dims.y - 1) &&
               hi.z < float(Dims.z - 1);
    }
    /// Trilinear value at a point inside the cells.
    float SampleCell(const Vec3& v) const {
        const int ix = int(v.x), iy = int(v.y), iz = int(v.z);
        const float fx = v.x - float(ix), fy = v.y - float(iy), fz = v.z - float(iz);
        const float* base = Values.data() + (ix + Dims.x * (iy + Dims.y * iz));
        const int sy = Dims.x, sz = Dims.x * Dims.y;
        const float c00 = Carve::Lerp(base[0], base[1], fx), c10 = Carve::Lerp(base[sy], base[sy + 1], fx);
        const float c01 = Carve::Lerp(base[sz], base[sz + 1], fx);
        const float c11 = Carve::Lerp(base[sz + sy], base[sz + sy + 1], fx);
        return Carve::Lerp(Carve::Lerp(c00, c10, fy), Carve::Lerp(c01, c11, fy), fz);
    }
    float SampleNearEdge(const Vec3& v) const;
};
