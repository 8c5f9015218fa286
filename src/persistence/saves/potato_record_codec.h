// The loose potato of the save body with its carve block, each write beside its read.
#pragma once

#include "persistence/saves/byte_reader.h"
#include "persistence/saves/byte_writer.h"
#include "persistence/saves/save_snapshot.h"

#include <cstdint>
#include <optional>

namespace PotatoRecordCodec {

/// Largest compressed carve, and largest voxel count of a carve grid.
inline constexpr int32_t MaxCarveBytes = 33554432;
/// A potato record of a pose, three flags, the splat count and two empty lists.
inline constexpr uint32_t MinPotatoBytes = 47;
inline constexpr const char* BadCarveLength = "Invalid compressed carve length.";
inline constexpr const char* BadCarveData = "Invalid carve data.";

/// Without its variant and machine peel depth, which travel in arrays of their own.
void WritePotato(ByteWriter& writer, const PotatoRecord& potato);
PotatoRecord ReadPotato(ByteReader& reader);

/// The carve's compressed bytes must be made already.
void WriteCarve(ByteWriter& writer, const CarveSnapshot& carve);
/// The compressed bytes are checked for length and kept, not inflated.
std::optional<CarveSnapshot> ReadCarve(ByteReader& reader);

}  // namespace PotatoRecordCodec
