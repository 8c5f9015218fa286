/*
 * Writes and reads the save body by walking one table of paired functions from the first row to
 * the last. The bytes carry no item numbers, so an item is known by its position alone, and moving
 * a row, or a value within it, changes the format. Some items also lean on earlier ones: item 16
 * gives one variant to each pile entry of item 2, items 17 and 21 go through the potatoes of item
 * 4, and item 19 through the sacks of item 8. These carry no count of their own, so their lists
 * must be filled first and keep their order.
 */
#include "persistence/saves/save_v43_body.h"

#include "persistence/saves/potato_record_codec.h"
#include "persistence/saves/save_codec.h"
#include "persistence/saves/save_limits.h"
#include "persistence/saves/save_record_codec.h"

#include <algorithm>
#include <array>

using namespace SaveCodec;
using namespace SaveRecordCodec;
using namespace PotatoRecordCodec;

namespace {

using W = ByteWriter;
using R = ByteReader;
using S = SaveSnapshot;

// The variant has one byte in the file, so a value outside it is held at the nearest end instead
// of wrapping: 300 is written as 255, and -5 as 0.
uint8_t VariantByte(int32_t variant) { return static_cast<uint8_t>(std::clamp(variant, 0, 255)); }
// One signed byte holds the slot. Every negative slot becomes -1, the mark for a sack outside the
// wheelbarrow, and a slot above 127 becomes 127, where a bare cast would turn 200 into -56.
int8_t BarrowSlotByte(int32_t slot) { return static_cast<int8_t>(std::max(std::min(slot, 127), -1)); }

// Checks the count against the same limit that item 4 hands to its reader. Beyond it the writer is
// failed and nothing of the list is written, so the outcome must be taken from the writer, as no
// value comes back from here.
void WritePotatoes(W& w, const S& s) {
    if (s.potatoes.size() > SaveLimits::MaxPotatoes) return w.Fail(BadCount);
    WriteList(w, s.potatoes, WritePotato);
}

/// One item of the body: how it is written and, beside it, how it is read.
struct Item {
    // Plain function pointers are enough because the lambdas below capture nothing, which also
    // lets the whole table be a compile-time constant. All state passes through the two arguments.
    void (*write)(W&, const S&);
    void (*read)(R&, S&);
};

// One row a numbered item; a row holds the item's writing, then its reading.
// clang-format off
constexpr std::array<Item, 32> Items{{
    /* 1 */ {[](W& w, const S& s) { w.WriteInt32(s.bakedTotal); w.WriteBool(s.allBakedRemoved);
                                    // With every baked record gone the flag already says it all,
                                    // so the list is left out entirely, without even an empty
                                    // count.
                                    if (!s.allBakedRemoved) WriteList(w, s.removedBaked, WriteIndex); },
             [](R& r, S& s) { s.bakedTotal = r.ReadInt32(); s.allBakedRemoved = r.ReadBool();
                              // The flag has to be read before this test, since it decides whether
                              // the next bytes are a list or already item 2.
                              if (!s.allBakedRemoved) ReadList(r, s.removedBaked, MinIndexBytes, ReadIndex); }},
    /* 2 */ {[](W& w, const S& s) { WriteList(w, s.pile, WritePileEntry); },
             [](R& r, S& s) { ReadList(r, s.pile, MinPileEntryBytes, ReadPileEntry); }},
    /* 3 */ {[](W& w, const S& s) { w.WriteInt32(s.expectedTotal); },
             [](R& r, S& s) { s.expectedTotal = r.ReadInt32(); }},
    /* 4 */ {WritePotatoes,
             [](R& r, S& s) { ReadList(r, s.potatoes, MinPotatoBytes, ReadPotato, SaveLimits::MaxPotatoes); }},
    /* 5 */ {[](W& w, const S& s) { w.WriteInt64(s.currency); WriteList(w, s.upgradeLevels, WriteUpgradeLevel); },
             [](R& r, S& s) { s.currency = r.ReadInt64();
                              ReadList(r, s.upgradeLevels, MinUpgradeBytes, ReadUpgradeLevel); }},
    /* 6 */ {[](W& w, const S& s) { w.WriteInt32(s.statPeeled); w.WriteInt32(s.statSold); w.WriteInt64(s.statEarned); },
             [](R& r, S& s) { s.statPeeled = r.ReadInt32(); s.statSold = r.ReadInt32();
                              s.statEarned = r.ReadInt64(); }},
    /* 7 */ {[](W& w, const S& s) { w.WriteBool(s.boss.has_value()); if (!s.boss) return;
                                    // Reached only when there is a boss; without one the item is
                                    // the flag alone.
                                    w.WriteInt32(s.boss->state); w.WriteFloat(s.boss->peeledFraction);
                                    w.WriteFloat(s.boss->wasteFraction); },
             [](R& r, S& s) { if (!r.ReadBool()) return;
                              // The record must exist before its fields are assigned, and it is
                              // made only when the flag is set, so the optional stays empty
                              // otherwise.
                              s.boss.emplace(); s.boss->state = r.ReadInt32();
                              s.boss->peeledFraction = r.ReadFloat(); s.boss->wasteFraction = r.ReadFloat(); }},
    /* 8 */ {[](W& w, const S& s) { WriteList(w, s.sacks, WriteSack); },
             [](R& r, S& s) { ReadList(r, s.sacks, MinSackBytes, ReadSack); }},
    /* 9 */ {[](W& w, const S& s) { w.WriteInt32(s.statRuined); w.WriteInt32(s.selectedKnife);
                                    w.WriteBool(s.autoRotateOn); w.WriteInt32(s.statMachinePeeled); },
             [](R& r, S& s) { s.statRuined = r.ReadInt32(); s.selectedKnife = r.ReadInt32();
                              // Each value is read in a statement of its own, which fixes the
                              // order of the reads to that of the writes above.
                              s.autoRotateOn = r.ReadBool(); s.statMachinePeeled = r.ReadInt32(); }},
    /* 10 */ {[](W& w, const S& s) { WriteList(w, s.hiddenItems, WriteHiddenItem); },
              [](R& r, S& s) { ReadList(r, s.hiddenItems, MinHiddenItemBytes, ReadHiddenItem); }},
    /* 11 */ {[](W& w, const S& s) { w.WriteBool(s.hasQuest); if (s.hasQuest) WriteQuest(w, s.quest); },
              [](R& r, S& s) { s.hasQuest = r.ReadBool(); if (s.hasQuest) ReadQuest(r, s.quest); }},
    /* 12 */ {[](W& w, const S& s) { WriteList(w, s.storyChoices, WriteStoryChoice); },
              [](R& r, S& s) { ReadList(r, s.storyChoices, MinStoryChoiceBytes, ReadStoryChoice); }},
    /* 13 */ {[](W& w, const S& s) { w.WriteInt32(s.statFoundItems); w.WriteInt32(s.skillGrantedPoints);
                                     w.WriteInt32(s.statSacksRipped); },
              [](R& r, S& s) { s.statFoundItems = r.ReadInt32(); s.skillGrantedPoints = r.ReadInt32();
                               s.statSacksRipped = r.ReadInt32(); }},
    /* 14 */ {[](W& w, const S& s) { w.WriteBool(s.pileSignRaised); w.WriteBool(s.snowStormStruck);
                                     w.WriteBool(s.flamethrowerOwned); },
              [](R& r, S& s) { s.pileSignRaised = r.ReadBool(); s.snowStormStruck = r.ReadBool();
                               s.flamethrowerOwned = r.ReadBool(); }},
    /* 15 */ {[](W& w, const S& s) { WriteList(w, s.snowOps, WriteFourVector);
                                     WriteList(w, s.thawOps, WriteFourVector); },
              [](R& r, S& s) { ReadList(r, s.snowOps, MinFourVectorBytes, ReadVector4);
                               // The two lists hold the same kind of value, so swapping them would
                               // still read without a failure but would exchange their contents.
                               ReadList(r, s.thawOps, MinFourVectorBytes, ReadVector4); }},
    /* 16 */ {[](W& w, const S& s) { for (const PileInstance& p : s.pile) w.WriteUInt8(VariantByte(p.variant)); },
              [](R& r, S& s) { for (PileInstance& p : s.pile) p.variant = r.ReadUInt8(); }},
    /* 17 */ {[](W& w, const S& s) { for (const PotatoRecord& p : s.potatoes) w.WriteUInt8(VariantByte(p.variant)); },
              [](R& r, S& s) { for (PotatoRecord& p : s.potatoes) p.variant = r.ReadUInt8(); }},
    /* 18 */ {[](W& w, const S& s) { w.WriteBool(s.hasBarrow); if (!s.hasBarrow) return;
                                     WriteVector(w, s.barrowPosition); WriteRotation(w, s.barrowRotation); },
              [](R& r, S& s) { s.hasBarrow = r.ReadBool(); if (!s.hasBarrow) return;
                               // Without a barrow the function has returned before this, and
                               // position and rotation keep the defaults of the fresh snapshot.
                               s.barrowPosition = ReadVector3(r); s.barrowRotation = ReadRotation(r); }},
    /* 19 */ {[](W& w, const S& s) { for (const SackRecord& k : s.sacks) w.WriteInt8(BarrowSlotByte(k.barrowSlot)); },
              [](R& r, S& s) { for (SackRecord& k : s.sacks) k.barrowSlot = r.ReadInt8(); }},
    /* 20 */ {[](W& w, const S& s) { w.WriteInt32(s.dropBucketStored); },
              [](R& r, S& s) { s.dropBucketStored = r.ReadInt32(); }},
    /* 21 */ {[](W& w, const S& s) { for (const PotatoRecord& p : s.potatoes) w.WriteFloat(p.factoryPeelDepth); },
              [](R& r, S& s) { for (PotatoRecord& p : s.potatoes) p.factoryPeelDepth = r.ReadFloat(); }},
    /* 22 */ {[](W& w, const S& s) { w.WriteBool(s.radioSwitchedOff); w.WriteInt32(s.puppyFeeds);
                                     w.WriteFloat(s.puppySatiety); },
              [](R& r, S& s) { s.radioSwitchedOff = r.ReadBool(); s.puppyFeeds = r.ReadInt32();
                               s.puppySatiety = r.ReadFloat(); }},
    /* 23 */ {[](W& w, const S& s) { WriteOptionalList(w, s.guidesDone, WriteText); },
              [](R& r, S& s) { s.guidesDone.emplace(); ReadList(r, *s.guidesDone, MinTextBytes, ReadText); }},
    // A word that no reader uses: written as 0, read and dropped.
    /* 24 */ {[](W& w, const S&) { w.WriteInt32(0); },
              [](R& r, S&) { if (r.ReadInt32() != 0) r.NoteRepair(); }},
    // The pose is there whatever the flag says.
    /* 25 */ {[](W& w, const S& s) { w.WriteBool(s.hasPlayer); WriteVector(w, s.playerPosition);
                                     w.WriteFloat(s.playerYaw); w.WriteFloat(s.playerPitch); },
              [](R& r, S& s) { s.hasPlayer = r.ReadBool(); s.playerPosition = ReadVector3(r);
                               // The angles are read even when the flag is clear; skipping them
                               // would leave item 26 starting in the middle of the pose.
                               s.playerYaw = r.ReadFloat(); s.playerPitch = r.ReadFloat(); }},
    /* 26 */ {[](W& w, const S& s) { WriteList(w, s.doors, WriteDoor); },
              [](R& r, S& s) { ReadList(r, s.doors, MinDoorBytes, ReadDoor); }},
    /* 27 */ {[](W& w, const S& s) { WriteList(w, s.letters, WriteLetter); },
              [](R& r, S& s) { ReadList(r, s.letters, MinLetterBytes, ReadLetter); }},
    /* 28 */ {[](W& w, const S& s) { w.WriteInt32(s.dartsHighScore); w.WriteInt32(s.smokeDelayPeels); },
              [](R& r, S& s) { s.dartsHighScore = r.ReadInt32(); s.smokeDelayPeels = r.ReadInt32(); }},
    /* 29 */ {[](W& w, const S& s) { w.WriteBool(s.quotaStarted); w.WriteInt32(s.quotaPeeledAtCut);
                                     w.WriteInt32(s.quotaTarget); w.WriteInt32(s.quotaLost); },
              [](R& r, S& s) { s.quotaStarted = r.ReadBool(); s.quotaPeeledAtCut = r.ReadInt32();
                               // These four values are the whole item. No byte tells whether a
                               // quota record exists, which is why Read sets that flag itself at
                               // the end.
                               s.quotaTarget = r.ReadInt32(); s.quotaLost = r.ReadInt32(); }},
    /* 30 */ {[](W& w, const S& s) { WriteList(w, s.knifeEdges, WriteKnifeEdge); },
              [](R& r, S& s) { ReadList(r, s.knifeEdges, MinKnifeEdgeBytes, ReadKnifeEdge); }},
    // The bomb list is there whatever the flag says.
    /* 31 */ {[](W& w, const S& s) { w.WriteBool(s.hasBombRecord); WriteList(w, s.bombs, WriteBomb); },
              [](R& r, S& s) { s.hasBombRecord = r.ReadBool(); ReadList(r, s.bombs, MinBombBytes, ReadBomb); }},
    /* 32 */ {[](W& w, const S& s) { WriteList(w, s.troubleshootCooldowns, WriteCooldown); },
              [](R& r, S& s) { ReadList(r, s.troubleshootCooldowns, MinCooldownBytes, ReadCooldown); }},
}};
// clang-format on

}  // namespace

namespace SaveV43Body {

// Runs through all rows without stopping at a failure, so the caller has to ask the writer
// afterwards whether the body is complete.
void Write(ByteWriter& writer, const SaveSnapshot& snapshot) {
    for (const Item& item : Items) item.write(writer, snapshot);
}

// The snapshot must be fresh because absent values are skipped, not cleared: an old boss or
// removed list would outlive a file without one. A read does not give back exactly what was
// written either, as the guides list always holds a value afterwards, even if it is empty.
void Read(ByteReader& reader, SaveSnapshot& snapshot) {
    for (const Item& item : Items) {
        // Stops before the next item once the reader has failed, leaving the snapshot partly
        // filled. A failure inside item 32 is not seen here, so reaching the end does not prove
        // success; the reader's own state does.
        if (reader.Failed()) return;
        item.read(reader, snapshot);
    }
    snapshot.hasQuotaRecord = true;
}

}  // namespace SaveV43Body
