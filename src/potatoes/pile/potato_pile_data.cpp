/*
 * Turns packed records into positions, scales and rotations, and moves them to and from disk. Read
 * parses the JSON description, loads the records it names and hands both to Create, whose checks
 * let the decoders rely on a matching size and a finite box. Position, Scale and Rotation check
 * the index and then call their unchecked counterparts. Compact records carry only a position;
 * their scale and rotation are hashed from the index, so an index gives the same result each time
 * it is decoded.
 */
#include "potatoes/pile/potato_pile_data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {
bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

uint16_t U16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)); }

Vec3 ReadVec3(const nlohmann::json& value) {
    return {value.at(0).get<float>(), value.at(1).get<float>(), value.at(2).get<float>()};
}
}  // namespace

Result<PotatoPileData> PotatoPileData::Create(Bytes packed, int32_t count, Vec2 scaleRange, const Vec3& center,
                                              const Vec3& extents) {
    if (count < 0) return Failure{fmt::format("a pile cannot hold {} records", count)};
    const uint64_t records = static_cast<uint64_t>(count);
    if (packed.size() != records * BytesV2 && packed.size() != records * BytesV1)
        return Failure{fmt::format("{} bytes of records do not fit a count of {} (records are {} or {} bytes)",
                                   packed.size(), count, BytesV2, BytesV1)};
    if (!std::isfinite(scaleRange.x) || !std::isfinite(scaleRange.y))
        return Failure{"the pile's scale range is not finite"};
    if (!Finite(center) || !Finite(extents) || glm::any(glm::lessThan(extents, Vec3(0))))
        return Failure{"the pile's box is not a finite box"};
    // The farthest reach on each axis: a centre of -90000 with extents of 20000 comes to 110000
    // and is refused.
    const Vec3 far = glm::abs(center) + extents;
    if (glm::any(glm::greaterThan(far, Vec3(MaxCoordinate))))
        return Failure{fmt::format("the pile's box reaches beyond {} m", MaxCoordinate)};
    PotatoPileData data;
    data._count = count;
    // For a count above zero the size settles the format: 66 bytes are 11 compact records or 6
    // full ones. With no records both sizes are zero and compact is chosen. This has to run before
    // `packed` is moved away.
    data._stride = count > 0 && packed.size() == records * BytesV1 ? BytesV1 : BytesV2;
    data._packed = std::move(packed);
    data._scaleRange = scaleRange;
    data._center = center;
    data._extents = extents;
    data._width = extents + extents;
    data._minimum = center - extents;
    return data;
}

Result<PotatoPileData> PotatoPileData::Read(FileSystem& files, const FileSystem::Path& file) {
    Result<Bytes> text = files.Read(file);
    if (!text.Ok()) return Failure{text.Error()};
    try {
        const nlohmann::json json = nlohmann::json::parse(text.Value().begin(), text.Value().end());
        // Read as 64 bits so that a count too big for int32_t is reported instead of being cut
        // down to a wrong number.
        const int64_t count = json.at("count").get<int64_t>();
        if (count < 0 || count > std::numeric_limits<int32_t>::max())
            return Failure{fmt::format("{}: a pile cannot hold {} records", file.string(), count)};
        const FileSystem::Path packedFile = file.parent_path() / json.at("packed").get<std::string>();
        Result<Bytes> packed = files.Read(packedFile);
        if (!packed.Ok()) return Failure{packed.Error()};
        const nlohmann::json& bounds = json.at("bounds");
        const nlohmann::json& scale = json.at("scaleRange");
        Result<PotatoPileData> data = Create(std::move(packed).Value(), static_cast<int32_t>(count),
                                             {scale.at(0).get<float>(), scale.at(1).get<float>()},
                                             ReadVec3(bounds.at("center")), ReadVec3(bounds.at("extents")));
        if (!data.Ok()) return Failure{fmt::format("{}: {}", file.string(), data.Error())};
        return data;
    } catch (const nlohmann::json::exception& failure) {
        return Failure{fmt::format("{}: {}", file.string(), failure.what())};
    }
}

Status PotatoPileData::Write(FileSystem& files, const FileSystem::Path& file, const std::string& packedName) const {
    const nlohmann::json json = {
        {"count", _count},
        {"scaleRange", {_scaleRange.x, _scaleRange.y}},
        {"bounds", {{"center", {_center.x, _center.y, _center.z}}, {"extents", {_extents.x, _extents.y, _extents.z}}}},
        {"packed", packedName}};
    // The records go first, so if they cannot be written the JSON file is left as it was.
    if (Status status = files.Write(file.parent_path() / packedName, _packed); !status) return status;
    return files.Write(file, AsBytes(json.dump(2) + "\n"));
}

void PotatoPileData::Check(int32_t index) const {
    if (index < 0 || index >= _count)
        throw std::out_of_range(fmt::format("pile record {} is outside the {} records", index, _count));
}

// The comma operator runs Check to its end before the decoding starts, so a bad index throws
// before a byte is read.
Vec3 PotatoPileData::Position(int32_t index) const { return Check(index), PositionAt(index); }
float PotatoPileData::Scale(int32_t index) const { return Check(index), ScaleAt(index); }
Quat PotatoPileData::Rotation(int32_t index) const { return Check(index), RotationAt(index); }

Vec3 PotatoPileData::PositionAt(int32_t index) const {
    const uint8_t* record = _packed.data() + static_cast<size_t>(index) * static_cast<size_t>(_stride);
    const Vec3 q(U16(record), U16(record + 2), U16(record + 4));
    // 0 decodes to the low face of the box and 65535 to the high one; a box 20 m wide has steps of
    // about 0.3 mm.
    return (_width * q) / 65535.0f + _minimum;
}

float PotatoPileData::ScaleAt(int32_t index) const {
    // Index 0 hashes to 0, so record 0 of a compact pile has the scale `_scaleRange.x`. In a full
    // pile a byte of 51 is 0.2, which in a range of 0.8 to 1.2 gives 0.88.
    const float t = IsCompact() ? HashUnit(Hash(static_cast<uint32_t>(index) * 0x9E3779B9u))
                                : static_cast<float>(_packed[static_cast<size_t>(index) * BytesV1 + 10]) / 255.0f;
    return _scaleRange.x + (_scaleRange.y - _scaleRange.x) * Math::Clamp01(t);
}

Quat PotatoPileData::RotationAt(int32_t index) const {
    if (IsCompact()) return HashRotation(index);
    const uint8_t* bytes = _packed.data() + static_cast<size_t>(index) * BytesV1 + 6;
    float v[4];
    for (int i = 0; i < 4; ++i) v[i] = static_cast<float>(static_cast<int8_t>(bytes[i])) / 127.0f;
    // Rounding to bytes leaves the length slightly off 1, so it is divided out; four zero bytes
    // have no direction and give the identity. The bytes are in the order x, y, z, w, while Quat
    // takes w first.
    const float n = std::sqrt(((v[0] * v[0] + v[1] * v[1]) + v[2] * v[2]) + v[3] * v[3]);
    if (n < std::numeric_limits<float>::min()) return {1, 0, 0, 0};
    return {v[3] / n, v[0] / n, v[1] / n, v[2] / n};
}

// Each step can be undone, so different inputs give different results. Changing a constant would
// alter the derived looks of existing piles.
uint32_t PotatoPileData::Hash(uint32_t v) {
    v ^= v >> 16;
    v *= 0x9E3779B1u;
    v ^= v >> 13;
    v *= 0x5BD1E995u;
    v ^= v >> 16;
    return v;
}

Quat PotatoPileData::HashRotation(int32_t index) {
    const uint32_t h1 = Hash(static_cast<uint32_t>(index) * 0x85EBCA6Bu + 0xC2B2AE35u);
    const uint32_t h2 = Hash(h1), h3 = Hash(h2);
    const float u1 = HashUnit(h1), a = HashUnit(h2) * 6.2831855f, b = HashUnit(h3) * 6.2831855f;
    // The squares of s1 and s2 add up to 1, so the result has unit length without normalising; u1
    // stays below 1, which keeps the root real.
    const float s1 = std::sqrt(1 - u1), s2 = std::sqrt(u1);
    return {s2 * std::cos(b), s1 * std::sin(a), s1 * std::cos(a), s2 * std::sin(b)};
}

float PotatoPileData::VariantUnit(int32_t index) {
    return HashUnit(Hash(static_cast<uint32_t>(index) * 0x27D4EB2Fu + 0x165667B1u));
}
