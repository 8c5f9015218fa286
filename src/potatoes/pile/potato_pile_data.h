// The baked pile: every potato of the great pile at the start of a fresh shift, as fixed-size records
// whose positions are quantised over the pile's box. Rotation, scale and mesh variant can be derived
// from a record's index, so a save only needs to remember which records are gone.
#pragma once

#include "engine/core/bounds.h"
#include "engine/core/file_system.h"
#include "potatoes/pile/pile_instance.h"

#include <cstdint>
#include <memory>
#include <span>

/// Records are little-endian and back to back. The compact one (6 bytes) holds the position as three
/// 16-bit fractions of the box; the full one (11 bytes) adds the rotation as four signed bytes × 127
/// and the scale fraction as a byte × 255.
class PotatoPileData {
public:
    static constexpr int32_t BytesV2 = 6;   ///< The compact record.
    static constexpr int32_t BytesV1 = 11;  ///< The full record.
    /// Metres from the origin beyond which no box corner may lie, so that every decoded position is a
    /// modest finite number.
    static constexpr float MaxCoordinate = 100000;

    /// Checks everything the decoding relies on: `packed` holds exactly `count` records of one of the two
    /// sizes, the box and the scale range are finite, the box lies within `MaxCoordinate`.
    static Result<PotatoPileData> Create(Bytes packed, int32_t count, Vec2 scaleRange, const Vec3& center,
                                         const Vec3& extents);
    /// Quantises potatoes into records over the box around their positions: full records keep each
    /// rotation and scale, compact ones only the positions. Fails for a position that is not finite or a
    /// box beyond `MaxCoordinate`.
    static Result<PotatoPileData> Encode(std::span<const PileInstance> potatoes, Vec2 scaleRange, bool compact);
    /// Reads a pile file: a JSON object with "count", "scaleRange", "bounds" {"center", "extents"} and
    /// "packed", the name of the file of records beside it.
    static Result<PotatoPileData> Read(FileSystem& files, const FileSystem::Path& file);
    /// Writes both files of `Read`; the records go to the file named `packedName` beside `file`.
    Status Write(FileSystem& files, const FileSystem::Path& file, const std::string& packedName) const;

    int32_t Count() const { return _count; }
    int32_t Stride() const { return _stride; }
    bool IsCompact() const { return _stride <= 10; }
    const Bytes& Packed() const { return _packed; }
    Vec2 ScaleRange() const { return _scaleRange; }
    float MinScale() const { return std::min(_scaleRange.x, _scaleRange.y); }
    float MaxScale() const { return std::max(_scaleRange.x, _scaleRange.y); }
    /// The box that the quantised positions span.
    Bounds Box() const { return Bounds::FromCenterExtents(_center, _extents); }
    const Vec3& Center() const { return _center; }
    const Vec3& Extents() const { return _extents; }

    // These fail with std::out_of_range for an index outside the records.
    Vec3 Position(int32_t index) const;
    float Scale(int32_t index) const;
    Quat Rotation(int32_t index) const;

    /// Unchecked decoding, for loops that run over valid indexes.
    Vec3 PositionAt(int32_t index) const;
    float ScaleAt(int32_t index) const;
    Quat RotationAt(int32_t index) const;

    // Integer hashes, unsigned 32-bit with wrap-around; an index is hashed as its 32-bit pattern.
    static uint32_t Hash(uint32_t v);
    /// A float in [0, 1) from the top 24 bits.
    static float HashUnit(uint32_t h) { return static_cast<float>(h >> 8) / 16777216.0f; }
    /// A uniformly distributed unit rotation for a record.
    static Quat HashRotation(int32_t index);
    /// The number in [0, 1) that deals a record its mesh variant.
    static float VariantUnit(int32_t index);

private:
    PotatoPileData() = default;
    void Check(int32_t index) const;

    Bytes _packed;
    int32_t _count = 0;
    int32_t _stride = BytesV2;
    Vec2 _scaleRange{1, 1};
    Vec3 _center{}, _extents{};
    Vec3 _width{}, _minimum{};  ///< extents + extents and center - extents, as the decoding computes them.
};
