// The list records of the save body other than the loose potato, each write beside its read, with
// the fewest bytes a record can take, against which a list's count is checked.
#pragma once

#include "persistence/saves/byte_reader.h"
#include "persistence/saves/byte_writer.h"
#include "persistence/saves/save_snapshot.h"

#include <cstdint>
#include <string>
#include <utility>

namespace SaveRecordCodec {

/// A troubleshooting cooldown: a key and seconds.
using Cooldown = std::pair<std::string, float>;

inline constexpr uint32_t MinIndexBytes = 4, MinPileEntryBytes = 32, MinUpgradeBytes = 5, MinSackBytes = 32;
inline constexpr uint32_t MinHiddenItemBytes = 5, MinStoryChoiceBytes = 3, MinDoorBytes = 2, MinTextBytes = 1;
inline constexpr uint32_t MinLetterBytes = 16, MinKnifeEdgeBytes = 5, MinBombBytes = 29, MinCooldownBytes = 5;
inline constexpr uint32_t MinFourVectorBytes = 16;

void WriteIndex(ByteWriter& writer, int32_t index);
int32_t ReadIndex(ByteReader& reader);
void WriteText(ByteWriter& writer, const std::string& text);
std::string ReadText(ByteReader& reader);
void WriteFourVector(ByteWriter& writer, const Vec4& value);

/// Its pose only: the variant travels apart, and the frost not at all.
void WritePileEntry(ByteWriter& writer, const PileInstance& entry);
PileInstance ReadPileEntry(ByteReader& reader);
void WriteUpgradeLevel(ByteWriter& writer, const UpgradeLevelRecord& level);
UpgradeLevelRecord ReadUpgradeLevel(ByteReader& reader);
/// Without its wheelbarrow slot, which travels apart.
void WriteSack(ByteWriter& writer, const SackRecord& sack);
SackRecord ReadSack(ByteReader& reader);
void WriteHiddenItem(ByteWriter& writer, const HiddenItemRecord& item);
HiddenItemRecord ReadHiddenItem(ByteReader& reader);
/// The active page, the completed pages and the objectives; not the legacy index.
void WriteQuest(ByteWriter& writer, const QuestSaveRecord& quest);
void ReadQuest(ByteReader& reader, QuestSaveRecord& quest);
void WriteStoryChoice(ByteWriter& writer, const StoryChoiceRecord& choice);
StoryChoiceRecord ReadStoryChoice(ByteReader& reader);
void WriteDoor(ByteWriter& writer, const DoorRecord& door);
DoorRecord ReadDoor(ByteReader& reader);
/// The cut direction as its lowest 8 bits, read back sign-extended.
void WriteLetter(ByteWriter& writer, const LetterRecord& letter);
LetterRecord ReadLetter(ByteReader& reader);
void WriteKnifeEdge(ByteWriter& writer, const KnifeEdgeRecord& edge);
KnifeEdgeRecord ReadKnifeEdge(ByteReader& reader);
void WriteBomb(ByteWriter& writer, const PileBombRecord& bomb);
PileBombRecord ReadBomb(ByteReader& reader);
void WriteCooldown(ByteWriter& writer, const Cooldown& cooldown);
Cooldown ReadCooldown(ByteReader& reader);

}  // namespace SaveRecordCodec
