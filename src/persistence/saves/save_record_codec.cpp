/*
 * Turns the list records of a save into bytes and back, through paired functions that handle the
 * same fields in the same order and widths. They write no field names or tags, so a pair must
 * change together: a field moved or widened on one side alone shifts everything read after it.
 * Fields that a pair leaves out are not restored here. The list helpers take functions of this
 * shape as their step for one element, as the quest pair shows.
 */
#include "persistence/saves/save_record_codec.h"

#include "persistence/saves/save_codec.h"

namespace SaveRecordCodec {

using namespace SaveCodec;

// Single indexes and texts get functions of the same shape as the records, so a list of them can
// go through the same helpers.
void WriteIndex(ByteWriter& writer, int32_t index) { writer.WriteInt32(index); }
int32_t ReadIndex(ByteReader& reader) { return reader.ReadInt32(); }
void WriteText(ByteWriter& writer, const std::string& text) { writer.WriteString(text); }
std::string ReadText(ByteReader& reader) { return reader.ReadString(); }
void WriteFourVector(ByteWriter& writer, const Vec4& value) { WriteVector(writer, value); }

void WritePileEntry(ByteWriter& writer, const PileInstance& entry) {
    WritePose(writer, entry.position, entry.rotation, entry.scale);
}
PileInstance ReadPileEntry(ByteReader& reader) {
    PileInstance entry;
    ReadPose(reader, entry.position, entry.rotation, entry.scale);
    return entry;
}

// One byte of id and four of level make the 5 of `MinUpgradeBytes`.
void WriteUpgradeLevel(ByteWriter& writer, const UpgradeLevelRecord& level) {
    writer.WriteUInt8(static_cast<uint8_t>(level.id));
    writer.WriteInt32(level.level);
}
UpgradeLevelRecord ReadUpgradeLevel(ByteReader& reader) {
    UpgradeLevelRecord level;
    // The cast takes any byte, so whether the id is a known one is not settled here.
    level.id = static_cast<UpgradeId>(reader.ReadUInt8());
    level.level = reader.ReadInt32();
    return level;
}

// Position and rotation take 28 bytes together and the count 4, which gives the 32 of
// `MinSackBytes`.
void WriteSack(ByteWriter& writer, const SackRecord& sack) {
    WriteVector(writer, sack.position);
    WriteRotation(writer, sack.rotation);
    writer.WriteInt32(sack.potatoCount);
}
// Each field is read in a statement of its own: C++ does not fix the order of calls inside one
// argument list, and the bytes must be taken in the order they were written.
SackRecord ReadSack(ByteReader& reader) {
    SackRecord sack;
    sack.position = ReadVector3(reader);
    sack.rotation = ReadRotation(reader);
    sack.potatoCount = reader.ReadInt32();
    return sack;
}

// An empty string still takes one byte, so the smallest item is 1 + 4 = 5 bytes.
void WriteHiddenItem(ByteWriter& writer, const HiddenItemRecord& item) {
    writer.WriteString(item.id);
    writer.WriteInt32(item.count);
}
HiddenItemRecord ReadHiddenItem(ByteReader& reader) {
    HiddenItemRecord item;
    item.id = reader.ReadString();
    item.count = reader.ReadInt32();
    return item;
}

namespace {
// One byte for an empty key and eight for each 64-bit number: 1 + 8 + 8 = 17. With 34 bytes left,
// a count above 2 cannot be true. Keep it in step with `WriteObjective`; too large a value would
// turn down valid lists.
constexpr uint32_t MinObjectiveBytes = 17;

void WriteObjective(ByteWriter& writer, const QuestObjectiveRecord& objective) {
    writer.WriteString(objective.key);
    writer.WriteInt64(objective.progress);
    writer.WriteInt64(objective.baseline);
}
QuestObjectiveRecord ReadObjective(ByteReader& reader) {
    QuestObjectiveRecord objective;
    objective.key = reader.ReadString();
    objective.progress = reader.ReadInt64();
    objective.baseline = reader.ReadInt64();
    return objective;
}
}  // namespace

void WriteQuest(ByteWriter& writer, const QuestSaveRecord& quest) {
    writer.WriteUInt8(quest.activeId);
    WriteList(writer, quest.completedIds, [](ByteWriter& out, uint8_t id) { out.WriteUInt8(id); });
    WriteList(writer, quest.objectives, WriteObjective);
}
// Fills the caller's record instead of returning a new one, so the field that does not travel
// keeps the value it had. A completed id is one byte, hence the least size of 1.
void ReadQuest(ByteReader& reader, QuestSaveRecord& quest) {
    quest.activeId = reader.ReadUInt8();
    ReadList(reader, quest.completedIds, 1, [](ByteReader& in) { return in.ReadUInt8(); });
    ReadList(reader, quest.objectives, MinObjectiveBytes, ReadObjective);
}

void WriteStoryChoice(ByteWriter& writer, const StoryChoiceRecord& choice) {
    writer.WriteString(choice.id);
    writer.WriteUInt8(choice.option);
    writer.WriteUInt8(choice.faction);
}
StoryChoiceRecord ReadStoryChoice(ByteReader& reader) {
    StoryChoiceRecord choice;
    choice.id = reader.ReadString();
    choice.option = reader.ReadUInt8();
    choice.faction = reader.ReadUInt8();
    return choice;
}

void WriteDoor(ByteWriter& writer, const DoorRecord& door) {
    writer.WriteString(door.key);
    writer.WriteBool(door.open);
}
DoorRecord ReadDoor(ByteReader& reader) {
    DoorRecord door;
    door.key = reader.ReadString();
    door.open = reader.ReadBool();
    return door;
}

// An empty id, two enum bytes, the direction byte and three floats: 1 + 2 + 1 + 12 = 16, the value
// of `MinLetterBytes`.
void WriteLetter(ByteWriter& writer, const LetterRecord& letter) {
    writer.WriteString(letter.id);
    writer.WriteUInt8(uint8_t(letter.state));
    writer.WriteUInt8(uint8_t(letter.quality));
    writer.WriteFloat(letter.cut.progress);
    // A direction of -1 masks to 255, and the cast makes it -1 again. Only -128 to 127 survive the
    // trip: 200 comes back as -56.
    writer.WriteInt8(static_cast<int8_t>(letter.cut.direction & 0xFF));
    writer.WriteFloat(letter.cut.deviation);
    writer.WriteFloat(letter.cut.pressedTime);
}
LetterRecord ReadLetter(ByteReader& reader) {
    LetterRecord letter;
    letter.id = reader.ReadString();
    letter.state = LetterState(reader.ReadUInt8());
    letter.quality = LetterQuality(reader.ReadUInt8());
    letter.cut.progress = reader.ReadFloat();
    letter.cut.direction = reader.ReadInt8();
    letter.cut.deviation = reader.ReadFloat();
    letter.cut.pressedTime = reader.ReadFloat();
    return letter;
}

void WriteKnifeEdge(ByteWriter& writer, const KnifeEdgeRecord& edge) {
    writer.WriteString(edge.knife);
    writer.WriteFloat(edge.sharpness);
}
KnifeEdgeRecord ReadKnifeEdge(ByteReader& reader) {
    KnifeEdgeRecord edge;
    edge.knife = reader.ReadString();
    edge.sharpness = reader.ReadFloat();
    return edge;
}

void WriteBomb(ByteWriter& writer, const PileBombRecord& bomb) {
    WriteVector(writer, bomb.position);
    WriteRotation(writer, bomb.rotation);
    writer.WriteBool(bomb.buried);
}
PileBombRecord ReadBomb(ByteReader& reader) {
    PileBombRecord bomb;
    bomb.position = ReadVector3(reader);
    bomb.rotation = ReadRotation(reader);
    bomb.buried = reader.ReadBool();
    return bomb;
}

// The pair has no field names to go by, so key before seconds is an order that this function and
// the read below must share.
void WriteCooldown(ByteWriter& writer, const Cooldown& cooldown) {
    writer.WriteString(cooldown.first);
    writer.WriteFloat(cooldown.second);
}
Cooldown ReadCooldown(ByteReader& reader) {
    Cooldown cooldown;
    cooldown.first = reader.ReadString();
    cooldown.second = reader.ReadFloat();
    return cooldown;
}

}  // namespace SaveRecordCodec
