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
    float Sample(const Vec3& p) const;
    /// Unit direction of increasing distance by central differences of half-width `VoxelSize`.
    Vec3 Gradient(const Vec3& p) const { return Gradient(p, VoxelSize); }
    /// The same with half-width `h`; the zero vector on a flat region.
    Vec3 Gradient(const Vec3& p, float h) const;
    int SolidVoxelCount() const;
};
