/*
 * Writes and reads one loose potato and the carve block inside it as a flat run of fields with no
 * tags. Flags written ahead of the optional parts tell the reader which of them follow, so each
 * read must take the fields in exactly the order and width of its write. Errors are not returned
 * but kept in the `ByteReader` or `ByteWriter`, which the caller has to ask once it is done.
 */
#include "persistence/saves/potato_record_codec.h"

#include "persistence/saves/save_codec.h"

#include <exception>

namespace PotatoRecordCodec {

using namespace SaveCodec;

namespace {

void WriteCell(ByteWriter& writer, int64_t cell) { writer.WriteInt64(cell); }
int64_t ReadCell(ByteReader& reader) { return reader.ReadInt64(); }
// `WriteVector` is overloaded, so its bare name cannot be deduced as a template argument; this
// gives the list writer one definite function.
void WriteFour(ByteWriter& writer, const Vec4& value) { WriteVector(writer, value); }

/// The carve-present flag and, for a valid carve, its block; compressing a carve that has only its
/// voxel bytes, which fails the whole write when they do not fit its grid.
void WriteCarveIfValid(ByteWriter& writer, const std::optional<CarveSnapshot>& carve) {
    // An invalid carve is written as absent, not as an error. The potato still reads back as cut,
    // and the restore then judges it by its peeled fraction.
    const bool present = carve && carve->IsValid();
    writer.WriteBool(present);
    if (!present) return;
    if (!carve->Deflated.empty()) return WriteCarve(writer, *carve);
    // The carve is const here, so a copy is compressed and the caller's record keeps only its
    // voxel bytes.
    CarveSnapshot compressed = *carve;
    try {
        compressed.EnsureDeflated();
    } catch (const std::exception& failure) {
        return writer.Fail(failure.what());
    }
    WriteCarve(writer, compressed);
}

}  // namespace

// The smallest record, for an uncut potato without tracker or lists, is 32 bytes of pose, 3 flags,
// a 4-byte splat count and two 4-byte list counts: 47, the value of `MinPotatoBytes`. A change of
// fields here must be carried over to that constant and to `ReadPotato`.
void WritePotato(ByteWriter& writer, const PotatoRecord& potato) {
    WritePose(writer, potato.position, potato.rotation, potato.scale);
    writer.WriteBool(potato.isKinematic);
    writer.WriteBool(potato.hasBeenCut);
    // The fractions of an uncut potato are dropped here, so they read back as the record's
    // defaults.
    if (potato.hasBeenCut) {
        writer.WriteFloat(potato.peeledFraction);
        writer.WriteFloat(potato.wasteFraction);
        WriteCarveIfValid(writer, potato.carve);
    }
    writer.WriteBool(potato.hasTracker);
    if (potato.hasTracker) {
        writer.WriteFloat(potato.trackerConsumed);
        WriteOptionalList(writer, potato.trackerCells, WriteCell);
    }
    writer.WriteInt32(potato.bloodSplatCount);
    WriteOptionalList(writer, potato.bloodSplats, WriteFour);
    WriteOptionalList(writer, potato.rotBlobs, WriteFour);
}

// A failed reader still yields a potato, filled up with zeros and false flags; it must not be used
// before the reader has been checked.
PotatoRecord ReadPotato(ByteReader& reader) {
    PotatoRecord potato;
    ReadPose(reader, potato.position, potato.rotation, potato.scale);
    potato.isKinematic = reader.ReadBool();
    potato.hasBeenCut = reader.ReadBool();
    if (potato.hasBeenCut) {
        potato.peeledFraction = reader.ReadFloat();
        potato.wasteFraction = reader.ReadFloat();
        if (reader.ReadBool()) potato.carve = ReadCarve(reader);
    }
    potato.hasTracker = reader.ReadBool();
    if (potato.hasTracker) {
        potato.trackerConsumed = reader.ReadFloat();
        potato.trackerCells = ReadOptionalList<int64_t>(reader, 8, ReadCell);
    }
    potato.bloodSplatCount = reader.ReadInt32();
    // A record is four floats, 16 bytes, so with 160 bytes left a count above 10 is refused before
    // anything is reserved.
    potato.bloodSplats = ReadOptionalList<Vec4>(reader, 16, ReadVector4);
    potato.rotBlobs = ReadOptionalList<Vec4>(reader, 16, ReadVector4);
    return potato;
}

void WriteCarve(ByteWriter& writer, const CarveSnapshot& carve) {
    // The same limits on length and grid that `ReadCarve` applies, so a block too large to be read
    // back is refused at writing.
    if (carve.Deflated.empty() || carve.Deflated.size() > size_t(MaxCarveBytes) || carve.VoxelCount() > MaxCarveBytes)
        return writer.Fail(BadCarveLength);
    for (int axis = 0; axis < 3; ++axis) writer.WriteInt32(carve.Dims[axis]);
    writer.WriteFloat(carve.VoxelSizeParam);
    writer.WriteInt32(carve.MaxDimParam);
    writer.WriteFloat(carve.VoxelSize);
    writer.WriteFloat(carve.BandClamp);
    writer.WriteInt32(carve.RemovedSkinVoxels);
    writer.WriteInt32(carve.RemovedFleshVoxels);
    writer.WriteInt32(carve.SeveredVoxels);
    writer.WriteInt32(static_cast<int32_t>(carve.Deflated.size()));
    writer.WriteBytes(carve.Deflated);
}

std::optional<CarveSnapshot> ReadCarve(ByteReader& reader) {
    CarveSnapshot carve;
    for (int axis = 0; axis < 3; ++axis) carve.Dims[axis] = reader.ReadInt32();
    carve.VoxelSizeParam = reader.ReadFloat();
    carve.MaxDimParam = reader.ReadInt32();
    carve.VoxelSize = reader.ReadFloat();
    carve.BandClamp = reader.ReadFloat();
    carve.RemovedSkinVoxels = reader.ReadInt32();
    carve.RemovedFleshVoxels = reader.ReadInt32();
    carve.SeveredVoxels = reader.ReadInt32();
    const int32_t length = reader.ReadInt32();
    if (reader.Failed()) return std::nullopt;
    // The lower bound comes first: a negative length is rejected before the cast to `size_t` could
    // turn it into a huge one.
    if (length < 1 || length > MaxCarveBytes || size_t(length) > reader.Remaining() ||
        carve.VoxelCount() > MaxCarveBytes) {
        reader.Fail(BadCarveLength);
        return std::nullopt;
    }
    carve.Deflated = reader.ReadBytes(static_cast<size_t>(length));
    // The validity test needs the compressed bytes in place, so it follows the read. If that read
    // failed, its own message is kept over this one.
    if (reader.Failed() || !carve.IsValid()) {
        reader.Fail(BadCarveData);
        return std::nullopt;
    }
    return carve;
}

}  // namespace PotatoRecordCodec
