// The six slot files, the legacy file and which slots this installation owns.
#include "persistence/saves/save_slots.h"
#include "persistence/save_fixture.h"
#include "persistence/saves/save_game_io.h"
#include "persistence/saves/slot_ownership.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

#include "engine/core/faulty_file_system.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace SaveFixture;

namespace {

// Checks the slot files by writing real saves into a temporary folder and asking SaveSlots and
// SlotOwnership about them. SaveInto writes whole saves through the same file system the slots
// use, while PutBytes lays down raw, damaged or legacy bytes without it. Faults are switched on
// only after the files they concern are in place, and stay on for the rest of the test. Failures
// are then read from the returned values and from the captured log.
class SaveSlotsTest : public testing::Test {
protected:
    /// A save made at `ticks` (a plain count; the UTC mark is added) into `slot`.
    void SaveInto(int32_t slot, int64_t ticks) {
        SaveSnapshot s = SmallShift();
        // Saves are ordered by this word. The mark sits above the tick bits, so the OR keeps
        // `ticks` intact and a larger count is a later save.
        s.utcTicks = int64_t(SaveTime::UtcKind) | ticks;
        ASSERT_TRUE(SaveGameIO::Write(files, slots.PathFor(slot), s).Ok());
    }
    void PutBytes(const std::filesystem::path& file, const Bytes& bytes) {
        // A legacy or damaged file may be put down before any save has made the saves folder.
        std::filesystem::create_directories(file.parent_path());
        // Put takes a path relative to the folder, so the absolute slot path is cut back first.
        folder.Put(file.lexically_relative(folder.Path()), std::string(bytes.begin(), bytes.end()));
    }

    // The folder and file system are declared before `slots` because it is built from both, and
    // members are constructed in declaration order.
    TempFolder folder;
    FaultyFileSystem files;
    SaveSlots slots{files, folder.Path()};
    LogCapture log;
};

}  // namespace

TEST_F(SaveSlotsTest, SlotsHaveTheirNamesInTheSavesFolder) {
    EXPECT_EQ(slots.PathFor(0), folder / "saves" / "autosave.sav");
    EXPECT_EQ(slots.PathFor(3), folder / "saves" / "slot_3.sav");
    EXPECT_EQ(slots.LegacyPath(), folder / "save_v1.bin");
    // The numbers just outside 0 to 5: each call must treat them as an absent slot instead of
    // forming a path.
    for (int32_t slot : {-1, 6}) {
        EXPECT_FALSE(slots.Exists(slot));
        slots.Delete(slot);
        EXPECT_FALSE(slots.Read(slot).exists);
    }
    EXPECT_EQ(slots.MostRecent(), -1);
}

TEST_F(SaveSlotsTest, TheLegacySaveMovesIntoAnEmptyAutosaveSlot) {
    PutBytes(slots.LegacyPath(), SmallShiftBytes());
    // Asking about any slot, even 3, first moves the legacy file, so this line is what triggers
    // the move checked below.
    EXPECT_FALSE(slots.Exists(3));
    EXPECT_FALSE(std::filesystem::exists(slots.LegacyPath()));
    const Bytes moved = SmallShiftBytes();
    // The move keeps the bytes as they are; nothing is decoded and written anew.
    EXPECT_EQ(folder.Get("saves/autosave.sav"), std::string(moved.begin(), moved.end()));
    EXPECT_EQ(slots.MostRecent(), 0);

    // With an autosave in place the legacy file stays where it is.
    PutBytes(slots.LegacyPath(), {1, 2, 3});
    EXPECT_TRUE(slots.Exists(0));
    // Slot 0 is taken, so a move would overwrite a newer save; the legacy bytes stay untouched and
    // no warning is logged.
    EXPECT_EQ(folder.Get("save_v1.bin"), "\x01\x02\x03");
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(SaveSlotsTest, ALegacySaveThatCannotMoveStaysAndIsWarnedAbout) {
    PutBytes(slots.LegacyPath(), SmallShiftBytes());
    // The move is a rename, so failing that step leaves the legacy file whole and the autosave
    // slot empty.
    files.FailEvery(FileStep::Rename, EACCES);
    EXPECT_FALSE(slots.Exists(0));
    EXPECT_TRUE(std::filesystem::exists(slots.LegacyPath()));
    EXPECT_TRUE(log.Contains("Could not move legacy save into the autosave slot: "));
}

TEST_F(SaveSlotsTest, TheMostRecentReadableSlotWinsAndTheLowerOnATie) {
    SaveInto(2, 5000);
    SaveInto(4, 5000);
    EXPECT_EQ(slots.MostRecent(), 2);
    // One tick later is enough to beat the tie at 5000.
    SaveInto(5, 5001);
    EXPECT_EQ(slots.MostRecent(), 5);
    // Damaged and foreign files are listed as there but unreadable, and never win.
    Bytes damaged = SaveGameIO::Encode(SmallShift()).Value();
    damaged.resize(30);
    PutBytes(slots.PathFor(1), damaged);
    Bytes farFuture = SaveGameIO::Encode(SmallShift()).Value();
    // One tick past the largest valid time. Were it taken at face value, this file would be the
    // newest of all and win.
    const int64_t beyond = int64_t(SaveTime::UtcKind) | (SaveTime::MaxTicks + 1);
    // The time is the eight-byte word at offset 8 of the header, right after the version.
    std::memcpy(farFuture.data() + 8, &beyond, 8);
    PutBytes(slots.PathFor(0), farFuture);
    for (int32_t slot : {0, 1}) {
        const SaveSlotInfo info = slots.Read(slot);
        EXPECT_TRUE(info.exists && !info.readable) << slot;
        // An unreadable slot gives a default summary, never one half filled from the damaged
        // header.
        EXPECT_EQ(info.summary, SaveSummary{}) << slot;
    }
    EXPECT_EQ(slots.MostRecent(), 5);
}

TEST_F(SaveSlotsTest, AnOlderVersionIsListedWithItsSummaryButNotRestored) {
    Bytes older = SaveGameIO::Encode(SmallShift()).Value();
    // Changes the low byte of the version word at offset 4, leaving the body in the current form.
    older[4] = 30;
    PutBytes(slots.PathFor(3), older);
    const SaveSlotInfo info = slots.Read(3);
    ASSERT_TRUE(info.readable);
    EXPECT_TRUE(info.hasSummary);
    EXPECT_EQ(info.summary.currency, 1250);
    // -1 stands for progress that this version's header does not give, as distinct from a real 0.
    EXPECT_EQ(info.summary.progress, -1);
    EXPECT_EQ(info.savedAtUtc, SaveTime::FromWord(SavedAt));
    EXPECT_EQ(slots.MostRecent(), 3);
    // Being the most recent slot does not mean it can be restored: the listing needs only the
    // header, while TryRead refuses the version.
    EXPECT_FALSE(SaveGameIO::TryRead(files, slots.PathFor(3)).Ok());
}

TEST_F(SaveSlotsTest, ANewShiftTakesTheFirstEmptySlotAndSixFullSlotsTakeNone) {
    EXPECT_EQ(slots.FirstEmpty(), 0);
    // Leaves a gap at 2, so the answer must be the lowest free slot and not the one after the last
    // save.
    for (int32_t slot : {0, 1, 3}) SaveInto(slot, 100 + slot);
    EXPECT_EQ(slots.FirstEmpty(), 2);
    for (int32_t slot : {2, 4, 5}) SaveInto(slot, 100 + slot);
    EXPECT_EQ(slots.FirstEmpty(), -1);
    PutBytes(slots.PathFor(4), {0});  // Damaged, but still somebody's file.
    EXPECT_EQ(slots.FirstEmpty(), -1);
}

TEST_F(SaveSlotsTest, ASlotThatCannotBeLookedForCountsAsTaken) {
    files.FailEvery(FileStep::Stat, EIO);
    // When the disk cannot say whether a file is there, the slot counts as occupied, so that a new
    // shift is never put over a save that may exist.
    EXPECT_EQ(slots.FirstEmpty(), -1);
    EXPECT_TRUE(slots.Exists(2));
    EXPECT_FALSE(slots.Read(2).readable);
    EXPECT_TRUE(log.Contains("Could not look for a save file"));
}

TEST_F(SaveSlotsTest, RenamedNamesAreTrimmedToTwentyFourUnits) {
    struct Case {
        std::string_view given, stored;
    };
    // Outer white space goes first, then the cut: the first name loses its blanks, and its 30
    // characters end at x, the 24th. Length is counted in UTF-16 units, not bytes, so the two
    // Chinese characters count as 2 although they take 6 bytes.
    const Case cases[] = {
        {"   abcdefghijklmnopqrstuvwxyz0123   ", "abcdefghijklmnopqrstuvwx"},
        {"\t Night shift \n", "Night shift"},
        {"", ""},
        {"\xE5\xA4\x9C\xE7\x8F\xAD", "\xE5\xA4\x9C\xE7\x8F\xAD"},  // Two characters, two units.
        // 23 letters and a character beyond the first plane, which takes two units: it is left out whole.
        {"abcdefghijklmnopqrstuvw\xF0\x9F\xA5\x94", "abcdefghijklmnopqrstuvw"},
    };
    SaveInto(1, 10);
    for (const Case& c : cases) {
        EXPECT_EQ(SaveSlots::TrimName(c.given), c.stored);
        // Each rename starts from the name the previous case left, so the empty case also shows
        // that a name can be cleared.
        ASSERT_TRUE(slots.Rename(1, c.given));
        EXPECT_EQ(slots.Read(1).summary.name, c.stored);
    }
    // Renaming an empty slot fails and must not create a file for it.
    EXPECT_FALSE(slots.Rename(2, "nobody"));
    EXPECT_FALSE(slots.Exists(2));
}

TEST_F(SaveSlotsTest, DeletingSlotsAndEverything) {
    SaveInto(0, 1);
    SaveInto(3, 2);
    slots.Delete(3);
    EXPECT_FALSE(slots.Exists(3));
    EXPECT_TRUE(slots.Exists(0));
    PutBytes(slots.LegacyPath(), {1});
    // Also takes the legacy file, which would otherwise move into the emptied autosave slot at the
    // next look.
    slots.DeleteAll();
    EXPECT_EQ(slots.MostRecent(), -1);
    EXPECT_FALSE(std::filesystem::exists(slots.LegacyPath()));

    SaveInto(2, 3);
    files.FailEvery(FileStep::Delete, EACCES);
    slots.Delete(2);
    EXPECT_TRUE(slots.Exists(2));
    EXPECT_TRUE(log.Contains("Could not delete save slot: "));
}

TEST_F(SaveSlotsTest, ASlotIsOwnedWhileItsFileCarriesTheRecordedTime) {
    Preferences preferences(files, folder.Path());
    EXPECT_EQ(SlotOwnership::KeyFor(0), "Marvolk.RuntimeSave.v1.0");
    SaveInto(4, 777);
    // A readable save is not enough: without a recorded time the slot belongs to someone else.
    EXPECT_FALSE(SlotOwnership::IsOwned(preferences, files, 4, slots.PathFor(4)));
    ASSERT_TRUE(SlotOwnership::Record(preferences, 4, int64_t(SaveTime::UtcKind) | 777));
    // A second Preferences reads the record back from disk. It is the whole word in decimal, mark
    // included: 2^62 + 777 = 4611686018427388681.
    EXPECT_EQ(Preferences(files, folder.Path()).GetString("Marvolk.RuntimeSave.v1.4"), "4611686018427388681");
    EXPECT_TRUE(SlotOwnership::IsOwned(preferences, files, 4, slots.PathFor(4)));
    // Another writer's save in its place is not ours.
    SaveInto(4, 778);
    // The record still says 777, so a difference of one tick ends ownership.
    EXPECT_FALSE(SlotOwnership::IsOwned(preferences, files, 4, slots.PathFor(4)));
    // Nor is a file whose header no longer reads, though the time in its bytes is right.
    SaveInto(4, 777);
    // Twenty bytes keep the time word, which ends at byte 16, but not the whole header.
    std::filesystem::resize_file(slots.PathFor(4), 20);
    EXPECT_FALSE(SlotOwnership::IsOwned(preferences, files, 4, slots.PathFor(4)));
    SaveInto(4, 777);
    SlotOwnership::Forget(preferences, 4);
    EXPECT_FALSE(SlotOwnership::IsOwned(preferences, files, 4, slots.PathFor(4)));
    // A record that is not a plain number leaves the slot unowned instead of raising an error.
    preferences.SetString(SlotOwnership::KeyFor(4), "777x");
    EXPECT_FALSE(SlotOwnership::IsOwned(preferences, files, 4, slots.PathFor(4)));
}
