// The saved form of a carved potato: its grid, its removal counters and one byte per voxel saying how
// far the carved value lies above the original one, compressed with raw Deflate.
#pragma once

#include "carving/sdf_field.h"

#include <cstdint>
#include <span>
#include <vector>

class CarveSnapshot {
public:
    static constexpr int QuantSteps = 127;  ///< Quantisation steps per band.

    IVec3 Dims{0};
    float VoxelSizeParam = 0;  ///< The body's requested voxel size when exported.
    int32_t MaxDimParam = 0;   ///< The body's cap on voxels per axis when exported.
    float VoxelSize = 0;       ///< The grid's actual step, metres.
    float BandClamp = 0;       ///< Metres.
    int32_t RemovedSkinVoxels = 0;
    int32_t RemovedFleshVoxels = 0;
    int32_t SeveredVoxels = 0;
    std::vector<uint8_t> Deflated;  ///< `Raw` as raw Deflate: no header, no checksum.
    std::vector<uint8_t> Raw;       ///< One byte per voxel, x fastest.

    /// The product of `Dims`; 0 when a dimension is not positive or the product overflows an int.
    int VoxelCount() const;
    bool IsValid() const;
    /// Compresses `Raw` into `Deflated` unless that is done. Throws std::runtime_error when `Raw` does not
    /// fit the grid.
    void EnsureDeflated();
    /// Decompresses exactly `into.size()` bytes; false for data that is corrupt, short, or longer.
    static bool Inflate(std::span<const uint8_t> deflated, std::span<uint8_t> into);

    /// q(v) = round-half-even(127 / band × v).
    static int Quantise(float value, float band);
    /// The byte that restores a value on the same side of the surface as `current`.
    static uint8_t ExportByte(float current, float original, float band);
    static float RestoreValue(uint8_t byte, float original, float band);
    /// The bytes of a whole field against its original.
    static std::vector<uint8_t> Encode(const SdfField& current, const SdfField& original);
    /// Lays `bytes` (one per voxel) over `original` into `current`.
    static void Decode(std::span<const uint8_t> bytes, const SdfField& original, SdfField& current);
};
