// The larger records of the save body, each write beside its read: the loose potato with its carve
// block, the quest record and the letter record.
#pragma once

#include "persistence/saves/byte_reader.h"
#include "persistence/saves/byte_writer.h"
#include "persistence/saves/save_snapshot.h"

#include <cstdint>
#include <optional>

namespace SaveRecordCodec {

/// Largest compressed carve, and largest voxel count of a carve grid.
inline constexpr int32_t MaxCarveBytes = 33554432;
/// A potato record of a pose, three flags, the splat count and two empty lists.
inline constexpr uint32_t MinPotatoBytes = 47;
inline constexpr uint32_t MinObjectiveBytes = 17;
inline constexpr uint32_t MinLetterBytes = 16;
inline constexpr const char* BadCarveLength = "Invalid compressed carve length.";
inline constexpr const char* BadCarveData = "Invalid carve data.";

/// Position, rotation and scale.
void WritePose(ByteWriter& writer, const Vec3& position, const Quat& rotation, float scale);
void ReadPose(ByteReader& reader, Vec3& position, Quat& rotation, float& scale);

/// Without its variant and machine peel depth, which travel in arrays of their own.
void WritePotato(ByteWriter& writer, const PotatoRecord& potato);
PotatoRecord ReadPotato(ByteReader& reader);

/// The carve's compressed bytes must be made already.
void WriteCarve(ByteWriter& writer, const CarveSnapshot& carve);
/// The compressed bytes are checked for length and kept, not inflated.
std::optional<CarveSnapshot> ReadCarve(ByteReader& reader);

/// The active page, the completed pages and the objectives; not the legacy index.
void WriteQuest(ByteWriter& writer, const QuestSaveRecord& quest);
void ReadQuest(ByteReader& reader, QuestSaveRecord& quest);

void WriteLetter(ByteWriter& writer, const LetterRecord& letter);
LetterRecord ReadLetter(ByteReader& reader);

}  // namespace SaveRecordCodec
