/*
 * Builds the composite values of the save body from single floats and integers, with no padding or
 * tags. A pose is 8 floats, 32 bytes, and lists depend on `ReadCount` to refuse a bad count before
 * they grow.
 */
#include "persistence/saves/save_codec.h"

#include "persistence/saves/save_snapshot.h"

namespace SaveCodec {

void WriteVector(ByteWriter& writer, const Vec3& value) {
    for (int axis = 0; axis < 3; ++axis) writer.WriteFloat(value[axis]);
}

Vec3 ReadVector3(ByteReader& reader) {
    Vec3 value{0.0f};
    for (int axis = 0; axis < 3; ++axis) value[axis] = reader.ReadFloat();
    return value;
}

void WriteVector(ByteWriter& writer, const Vec4& value) {
    for (int axis = 0; axis < 4; ++axis) writer.WriteFloat(value[axis]);
}

Vec4 ReadVector4(ByteReader& reader) {
    Vec4 value{0.0f};
    for (int axis = 0; axis < 4; ++axis) value[axis] = reader.ReadFloat();
    return value;
}

void WriteRotation(ByteWriter& writer, const Quat& value) {
    WriteVector(writer, Vec4(value.x, value.y, value.z, value.w));
}

Quat ReadRotation(ByteReader& reader) {
    const Vec4 value = ReadVector4(reader);
    // Components are set by name, so the file's order of x, y, z, w does not depend on how `Quat`
    // orders its own.
    Quat rotation = ZeroRotation;
    rotation.x = value.x, rotation.y = value.y, rotation.z = value.z, rotation.w = value.w;
    return rotation;
}

void WritePose(ByteWriter& writer, const Vec3& position, const Quat& rotation, float scale) {
    WriteVector(writer, position);
    WriteRotation(writer, rotation);
    writer.WriteFloat(scale);
}

void ReadPose(ByteReader& reader, Vec3& position, Quat& rotation, float& scale) {
    position = ReadVector3(reader);
    rotation = ReadRotation(reader);
    scale = reader.ReadFloat();
}

uint32_t ReadCount(ByteReader& reader, uint32_t minimumRecordBytes, uint32_t limit) {
    // As unsigned, a count of -1 becomes 4294967295 and fails the limit test.
    const uint32_t count = static_cast<uint32_t>(reader.ReadInt32());
    if (reader.Failed()) return 0;
    // Dividing avoids the overflow a product could have: 100 bytes left at 16 each allow 6
    // records. The minimum must not be 0.
    if (count > limit || count > reader.Remaining() / minimumRecordBytes) {
        reader.Fail(BadCount);
        return 0;
    }
    return count;
}

}  // namespace SaveCodec
