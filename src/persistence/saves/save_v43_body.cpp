#include "persistence/saves/save_v43_body.h"

#include "persistence/saves/save_codec.h"
#include "persistence/saves/save_limits.h"
#include "persistence/saves/save_record_codec.h"

#include <algorithm>
#include <array>

using namespace SaveCodec;
using namespace SaveRecordCodec;

namespace {

using W = ByteWriter;
using R = ByteReader;
using S = SaveSnapshot;

uint8_t VariantByte(int32_t variant) { return static_cast<uint8_t>(std::clamp(variant, 0, 255)); }
int8_t BarrowSlotByte(int32_t slot) { return static_cast<int8_t>(std::max(std::min(slot, 127), -1)); }
void WriteText(W& w, const std::string& text) { w.WriteString(text); }
std::string ReadText(R& r) { return r.ReadString(); }
void WriteFour(W& w, const Vec4& value) { WriteVector(w, value); }

/// One item of the body: how it is written and, beside it, how it is read.
struct Item {
    void (*write)(W&, const S&);
    void (*read)(R&, S&);
};

// clang-format off
constexpr std::array<Item, 32> Items{{
    {[](W& w, const S& s) { w.WriteInt32(s.bakedTotal); w.WriteBool(s.allBakedRemoved);
                            if (!s.allBakedRemoved) WriteList(w, s.removedBaked, [](W& o, int32_t i) { o.WriteInt32(i); }); },
     [](R& r, S& s) { s.bakedTotal = r.ReadInt32(); s.allBakedRemoved = r.ReadBool();
                      if (!s.allBakedRemoved) ReadList(r, s.removedBaked, 4, [](R& i) { return i.ReadInt32(); }); }},
    {[](W& w, const S& s) { WriteList(w, s.pile, [](W& o, const PileInstance& p) { WritePose(o, p.position, p.rotation, p.scale); }); },
     [](R& r, S& s) { ReadList(r, s.pile, 32, [](R& i) { PileInstance p; ReadPose(i, p.position, p.rotation, p.scale); return p; }); }},
    {[](W& w, const S& s) { w.WriteInt32(s.expectedTotal); },
     [](R& r, S& s) { s.expectedTotal = r.ReadInt32(); }},
    {[](W& w, const S& s) { if (s.potatoes.size() > SaveLimits::MaxPotatoes) return w.Fail(BadCount);
                            WriteList(w, s.potatoes, WritePotato); },
     [](R& r, S& s) { ReadList(r, s.potatoes, MinPotatoBytes, ReadPotato, SaveLimits::MaxPotatoes); }},
    {[](W& w, const S& s) { w.WriteInt64(s.currency);
                            WriteList(w, s.upgradeLevels, [](W& o, const UpgradeLevelRecord& u) { o.WriteUInt8(static_cast<uint8_t>(u.id)); o.WriteInt32(u.level); }); },
     [](R& r, S& s) { s.currency = r.ReadInt64();
                      ReadList(r, s.upgradeLevels, 5, [](R& i) { UpgradeLevelRecord u; u.id = static_cast<UpgradeId>(i.ReadUInt8()); u.level = i.ReadInt32(); return u; }); }},
    {[](W& w, const S& s) { w.WriteInt32(s.statPeeled); w.WriteInt32(s.statSold); w.WriteInt64(s.statEarned); },
     [](R& r, S& s) { s.statPeeled = r.ReadInt32(); s.statSold = r.ReadInt32(); s.statEarned = r.ReadInt64(); }},
    {[](W& w, const S& s) { w.WriteBool(s.boss.has_value());
                            if (s.boss) { w.WriteInt32(s.boss->state); w.WriteFloat(s.boss->peeledFraction); w.WriteFloat(s.boss->wasteFraction); } },
     [](R& r, S& s) { if (!r.ReadBool()) return;
                      BossRecord b; b.state = r.ReadInt32(); b.peeledFraction = r.ReadFloat(); b.wasteFraction = r.ReadFloat(); s.boss = b; }},
    {[](W& w, const S& s) { WriteList(w, s.sacks, [](W& o, const SackRecord& k) { WriteVector(o, k.position); WriteRotation(o, k.rotation); o.WriteInt32(k.potatoCount); }); },
     [](R& r, S& s) { ReadList(r, s.sacks, 32, [](R& i) { SackRecord k; k.position = ReadVector3(i); k.rotation = ReadRotation(i); k.potatoCount = i.ReadInt32(); return k; }); }},
    {[](W& w, const S& s) { w.WriteInt32(s.statRuined); w.WriteInt32(s.selectedKnife); w.WriteBool(s.autoRotateOn); w.WriteInt32(s.statMachinePeeled); },
     [](R& r, S& s) { s.statRuined = r.ReadInt32(); s.selectedKnife = r.ReadInt32(); s.autoRotateOn = r.ReadBool(); s.statMachinePeeled = r.ReadInt32(); }},
    {[](W& w, const S& s) { WriteList(w, s.hiddenItems, [](W& o, const HiddenItemRecord& h) { o.WriteString(h.id); o.WriteInt32(h.count); }); },
     [](R& r, S& s) { ReadList(r, s.hiddenItems, 5, [](R& i) { HiddenItemRecord h; h.id = i.ReadString(); h.count = i.ReadInt32(); return h; }); }},
    {[](W& w, const S& s) { w.WriteBool(s.hasQuest); if (s.hasQuest) WriteQuest(w, s.quest); },
     [](R& r, S& s) { s.hasQuest = r.ReadBool(); if (s.hasQuest) ReadQuest(r, s.quest); }},
    {[](W& w, const S& s) { WriteList(w, s.storyChoices, [](W& o, const StoryChoiceRecord& c) { o.WriteString(c.id); o.WriteUInt8(c.option); o.WriteUInt8(c.faction); }); },
     [](R& r, S& s) { ReadList(r, s.storyChoices, 3, [](R& i) { StoryChoiceRecord c; c.id = i.ReadString(); c.option = i.ReadUInt8(); c.faction = i.ReadUInt8(); return c; }); }},
    {[](W& w, const S& s) { w.WriteInt32(s.statFoundItems); w.WriteInt32(s.skillGrantedPoints); w.WriteInt32(s.statSacksRipped); },
     [](R& r, S& s) { s.statFoundItems = r.ReadInt32(); s.skillGrantedPoints = r.ReadInt32(); s.statSacksRipped = r.ReadInt32(); }},
    {[](W& w, const S& s) { w.WriteBool(s.pileSignRaised); w.WriteBool(s.snowStormStruck); w.WriteBool(s.flamethrowerOwned); },
     [](R& r, S& s) { s.pileSignRaised = r.ReadBool(); s.snowStormStruck = r.ReadBool(); s.flamethrowerOwned = r.ReadBool(); }},
    {[](W& w, const S& s) { WriteList(w, s.snowOps, WriteFour); WriteList(w, s.thawOps, WriteFour); },
     [](R& r, S& s) { ReadList(r, s.snowOps, 16, ReadVector4); ReadList(r, s.thawOps, 16, ReadVector4); }},
    {[](W& w, const S& s) { for (const PileInstance& p : s.pile) w.WriteUInt8(VariantByte(p.variant)); },
     [](R& r, S& s) { for (PileInstance& p : s.pile) p.variant = r.ReadUInt8(); }},
    {[](W& w, const S& s) { for (const PotatoRecord& p : s.potatoes) w.WriteUInt8(VariantByte(p.variant)); },
     [](R& r, S& s) { for (PotatoRecord& p : s.potatoes) p.variant = r.ReadUInt8(); }},
    {[](W& w, const S& s) { w.WriteBool(s.hasBarrow); if (s.hasBarrow) { WriteVector(w, s.barrowPosition); WriteRotation(w, s.barrowRotation); } },
     [](R& r, S& s) { s.hasBarrow = r.ReadBool(); if (s.hasBarrow) { s.barrowPosition = ReadVector3(r); s.barrowRotation = ReadRotation(r); } }},
    {[](W& w, const S& s) { for (const SackRecord& k : s.sacks) w.WriteInt8(BarrowSlotByte(k.barrowSlot)); },
     [](R& r, S& s) { for (SackRecord& k : s.sacks) k.barrowSlot = r.ReadInt8(); }},
    {[](W& w, const S& s) { w.WriteInt32(s.dropBucketStored); },
     [](R& r, S& s) { s.dropBucketStored = r.ReadInt32(); }},
    {[](W& w, const S& s) { for (const PotatoRecord& p : s.potatoes) w.WriteFloat(p.factoryPeelDepth); },
     [](R& r, S& s) { for (PotatoRecord& p : s.potatoes) p.factoryPeelDepth = r.ReadFloat(); }},
    {[](W& w, const S& s) { w.WriteBool(s.radioSwitchedOff); w.WriteInt32(s.puppyFeeds); w.WriteFloat(s.puppySatiety); },
     [](R& r, S& s) { s.radioSwitchedOff = r.ReadBool(); s.puppyFeeds = r.ReadInt32(); s.puppySatiety = r.ReadFloat(); }},
    {[](W& w, const S& s) { WriteOptionalList(w, s.guidesDone, WriteText); },
     [](R& r, S& s) { s.guidesDone.emplace(); ReadList(r, *s.guidesDone, 1, ReadText); }},
    // A word that no reader uses: written as 0, read and dropped.
    {[](W& w, const S&) { w.WriteInt32(0); },
     [](R& r, S&) { if (r.ReadInt32() != 0) r.NoteRepair(); }},
    {[](W& w, const S& s) { w.WriteBool(s.hasPlayer); WriteVector(w, s.playerPosition); w.WriteFloat(s.playerYaw); w.WriteFloat(s.playerPitch); },
     [](R& r, S& s) { s.hasPlayer = r.ReadBool(); s.playerPosition = ReadVector3(r); s.playerYaw = r.ReadFloat(); s.playerPitch = r.ReadFloat(); }},
    {[](W& w, const S& s) { WriteList(w, s.doors, [](W& o, const DoorRecord& d) { o.WriteString(d.key); o.WriteBool(d.open); }); },
     [](R& r, S& s) { ReadList(r, s.doors, 2, [](R& i) { DoorRecord d; d.key = i.ReadString(); d.open = i.ReadBool(); return d; }); }},
    {[](W& w, const S& s) { WriteList(w, s.letters, WriteLetter); },
     [](R& r, S& s) { ReadList(r, s.letters, MinLetterBytes, ReadLetter); }},
    {[](W& w, const S& s) { w.WriteInt32(s.dartsHighScore); w.WriteInt32(s.smokeDelayPeels); },
     [](R& r, S& s) { s.dartsHighScore = r.ReadInt32(); s.smokeDelayPeels = r.ReadInt32(); }},
    {[](W& w, const S& s) { w.WriteBool(s.quotaStarted); w.WriteInt32(s.quotaPeeledAtCut); w.WriteInt32(s.quotaTarget); w.WriteInt32(s.quotaLost); },
     [](R& r, S& s) { s.quotaStarted = r.ReadBool(); s.quotaPeeledAtCut = r.ReadInt32(); s.quotaTarget = r.ReadInt32(); s.quotaLost = r.ReadInt32(); }},
    {[](W& w, const S& s) { WriteList(w, s.knifeEdges, [](W& o, const KnifeEdgeRecord& k) { o.WriteString(k.knife); o.WriteFloat(k.sharpness); }); },
     [](R& r, S& s) { ReadList(r, s.knifeEdges, 5, [](R& i) { KnifeEdgeRecord k; k.knife = i.ReadString(); k.sharpness = i.ReadFloat(); return k; }); }},
    {[](W& w, const S& s) { w.WriteBool(s.hasBombRecord);
                            WriteList(w, s.bombs, [](W& o, const PileBombRecord& b) { WriteVector(o, b.position); WriteRotation(o, b.rotation); o.WriteBool(b.buried); }); },
     [](R& r, S& s) { s.hasBombRecord = r.ReadBool();
                      ReadList(r, s.bombs, 29, [](R& i) { PileBombRecord b; b.position = ReadVector3(i); b.rotation = ReadRotation(i); b.buried = i.ReadBool(); return b; }); }},
    {[](W& w, const S& s) { WriteList(w, s.troubleshootCooldowns, [](W& o, const std::pair<std::string, float>& c) { o.WriteString(c.first); o.WriteFloat(c.second); }); },
     [](R& r, S& s) { ReadList(r, s.troubleshootCooldowns, 5, [](R& i) { std::pair<std::string, float> c; c.first = i.ReadString(); c.second = i.ReadFloat(); return c; }); }},
}};
// clang-format on

}  // namespace

namespace SaveV43Body {

void Write(ByteWriter& writer, const SaveSnapshot& snapshot) {
    for (const Item& item : Items) item.write(writer, snapshot);
}

void Read(ByteReader& reader, SaveSnapshot& snapshot) {
    for (const Item& item : Items) {
        if (reader.Failed()) return;
        item.read(reader, snapshot);
    }
    snapshot.hasQuotaRecord = true;
}

}  // namespace SaveV43Body
