// The value and list encodings that the save body is made of, each write beside its read. A list is an
// int32 count and its records; a count is checked against a hard limit and against the bytes left
// before any record is read or allocated, so a damaged count costs nothing.
#pragma once

#include "engine/core/math.h"
#include "persistence/saves/byte_reader.h"
#include "persistence/saves/byte_writer.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace SaveCodec {

inline constexpr uint32_t MaxListCount = 2000000;  ///< Largest count of any list.
inline constexpr const char* BadCount = "Invalid save record count.";

void WriteVector(ByteWriter& writer, const Vec3& value);
Vec3 ReadVector3(ByteReader& reader);
void WriteVector(ByteWriter& writer, const Vec4& value);
Vec4 ReadVector4(ByteReader& reader);
/// x, y, z, w.
void WriteRotation(ByteWriter& writer, const Quat& value);
Quat ReadRotation(ByteReader& reader);
/// Position, rotation and scale.
void WritePose(ByteWriter& writer, const Vec3& position, const Quat& rotation, float scale);
void ReadPose(ByteReader& reader, Vec3& position, Quat& rotation, float& scale);

/// A count of at most `limit` records of at least `minimumRecordBytes` each that the bytes left can
/// hold; a failure and 0 otherwise.
uint32_t ReadCount(ByteReader& reader, uint32_t minimumRecordBytes, uint32_t limit = MaxListCount);

template <typename Record, typename Write>
void WriteList(ByteWriter& writer, const std::vector<Record>& list, Write write) {
    if (list.size() > MaxListCount) return writer.Fail(BadCount);
    writer.WriteInt32(static_cast<int32_t>(list.size()));
    for (const Record& record : list) write(writer, record);
}

/// Appends the records in file order.
template <typename Record, typename Read>
void ReadList(ByteReader& reader, std::vector<Record>& list, uint32_t minimumRecordBytes, Read read,
              uint32_t limit = MaxListCount) {
    const uint32_t count = ReadCount(reader, minimumRecordBytes, limit);
    for (uint32_t index = 0; index < count && !reader.Failed(); ++index) list.push_back(read(reader));
}

/// A missing list is written as an empty one.
template <typename Record, typename Write>
void WriteOptionalList(ByteWriter& writer, const std::optional<std::vector<Record>>& list, Write write) {
    WriteList(writer, list ? *list : std::vector<Record>{}, write);
}

/// A count of 0 reads as no list at all.
template <typename Record, typename Read>
std::optional<std::vector<Record>> ReadOptionalList(ByteReader& reader, uint32_t minimumRecordBytes, Read read) {
    const uint32_t count = ReadCount(reader, minimumRecordBytes);
    if (count == 0) return std::nullopt;
    std::vector<Record> list;
    list.reserve(count);
    for (uint32_t index = 0; index < count && !reader.Failed(); ++index) list.push_back(read(reader));
    return list;
}

}  // namespace SaveCodec
