// A slot file holds the whole old save or the whole new one, whatever fails and whenever the writer
// dies, and a failure is never reported as success.
#include "persistence/save_fixture.h"
#include "persistence/saves/save_game_io.h"
#include "persistence/saves/save_slots.h"
#include "support/temp_folder.h"

#include "engine/core/faulty_file_system.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

using namespace SaveFixture;

namespace {

/// A shift that differs from every other version in its bytes.
SaveSnapshot Version(int version) {
    SaveSnapshot s = ShiftOfRealSize();
    s.summary.peeled = version;
    // The name's length changes too, so files of neighbouring versions differ in size as well as
    // content. Versions 1 and 21 share the name "v" and differ only in the peeled count.
    s.summary.name = std::string(size_t(version % 20), 'v');
    return s;
}

Bytes Encoded(const SaveSnapshot& snapshot) { return SaveGameIO::Encode(snapshot).ValueOr({}); }

// An unreadable or missing file gives empty bytes, so a slot that vanished fails the comparison
// with the old save.
Bytes FileBytes(const std::filesystem::path& file) {
    Result<Bytes> bytes = FileSystem::Disk().Read(file);
    return bytes.ValueOr({});
}

std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted before they are compared with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

class SaveCommitTest : public testing::Test {
protected:
    /// The slot holds the old version's file before every attempt.
    void StartWithOld() {
        // Wiping the whole folder keeps a temporary file from one attempt from being blamed on the
        // next.
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        ASSERT_TRUE(SaveGameIO::Write(FileSystem::Disk(), slot, Version(1)).Ok());
    }
    /// Steps that a clean commit of a new version takes.
    int StepsOfOneCommit() {
        StartWithOld();
        FaultyFileSystem files;
        // EXPECT, because gtest's ASSERT macros return no value and cannot be used in a function
        // that returns int. The setup above goes through the plain disk, so its steps are not
        // counted.
        EXPECT_TRUE(SaveGameIO::Write(files, slot, Version(2)).Ok());
        return files.StepCount();
    }

    // Declaration order matters: slots is built from folder, and saves and slot are built from
    // slots.
    TempFolder folder;
    SaveSlots slots{FileSystem::Disk(), folder.Path()};
    std::filesystem::path saves = slots.Folder(), slot = slots.PathFor(SaveSlots::Auto);
    const Bytes oldBytes = Encoded(Version(1)), newBytes = Encoded(Version(2));
};

}  // namespace

TEST_F(SaveCommitTest, WrittenSaveReadsBackAndLeavesNothingBeside) {
    StartWithOld();
    const Result<SaveSnapshot> read = SaveGameIO::TryRead(FileSystem::Disk(), slot);
    ASSERT_TRUE(read.Ok()) << read.Error();
    // Snapshots are compared by encoding them again, so any field that the file stores counts.
    EXPECT_EQ(Encoded(read.Value()), oldBytes);
    EXPECT_EQ(FolderNames(saves), std::vector<std::string>{"autosave.sav"});
    EXPECT_FALSE(SaveGameIO::TryRead(FileSystem::Disk(), slots.PathFor(3)).Ok());
    EXPECT_FALSE(SaveGameIO::TryReadHeader(FileSystem::Disk(), slots.PathFor(3)).Ok());
}

TEST_F(SaveCommitTest, EveryStepOfACommitFailsInTurnAndTheSlotStaysWhole) {
    const int steps = StepsOfOneCommit();
    // Without a lower bound, a count of zero would let the loop below pass without testing
    // anything.
    ASSERT_GE(steps, 6);
    for (int step = 1; step <= steps; ++step) {
        StartWithOld();
        FaultyFileSystem files;
        files.FailNth(step);
        const Status written = SaveGameIO::Write(files, slot, Version(2));
        EXPECT_FALSE(written.Ok()) << "step " << step << " failed, yet the write reported success";
        const Bytes now = FileBytes(slot);
        EXPECT_TRUE(now == oldBytes || now == newBytes) << "step " << step;
        // Only the last step, the sync of the folder after the swap, comes after the new file is in place.
        EXPECT_EQ(now == newBytes, step == steps) << "step " << step;
        EXPECT_EQ(FolderNames(saves), std::vector<std::string>{"autosave.sav"}) << "step " << step;
    }
}

TEST_F(SaveCommitTest, EveryKindOfStepFailingForGoodLeavesTheOldSave) {
    for (FileStep kind :
         {FileStep::Create, FileStep::Write, FileStep::Sync, FileStep::Rename, FileStep::CreateFolder}) {
        StartWithOld();
        FaultyFileSystem files;
        // Every sync fails here, including the one on the new file before the swap, so the swap is
        // never reached. That is why the old save must remain for each kind, unlike a single
        // failure of the last step.
        files.FailEvery(kind, ENOSPC);
        EXPECT_FALSE(SaveGameIO::Write(files, slot, Version(2)).Ok());
        EXPECT_EQ(FileBytes(slot), oldBytes);
        EXPECT_EQ(FolderNames(saves), std::vector<std::string>{"autosave.sav"});
    }
}

TEST_F(SaveCommitTest, ARenameFailsInTurnAtEveryStepOrKeepsPrefixAndBody) {
    StartWithOld();
    FaultyFileSystem counting;
    ASSERT_TRUE(SaveGameIO::TryRename(counting, slot, "Evening").Ok());
    const int steps = counting.StepCount();
    const Bytes renamed = FileBytes(slot);
    SaveSnapshot expected = Version(1);
    expected.summary.name = "Evening";
    // Only the name may change. It grows from "v" to "Evening", so the body moves by six bytes and
    // must still match a fresh encoding.
    EXPECT_EQ(renamed, Encoded(expected));
    for (int step = 1; step <= steps; ++step) {
        StartWithOld();
        FaultyFileSystem files;
        files.FailNth(step);
        EXPECT_FALSE(SaveGameIO::TryRename(files, slot, "Evening").Ok()) << "step " << step;
        // Both sides are conditions: the new name must be visible when the last step fails, and at
        // no earlier step.
        EXPECT_EQ(FileBytes(slot) == renamed, step == steps) << "step " << step;
        EXPECT_EQ(FolderNames(saves), std::vector<std::string>{"autosave.sav"}) << "step " << step;
    }
}

TEST_F(SaveCommitTest, RefusedSavesLeaveTheOldFileAndNoTemporaryFile) {
    SaveSnapshot impossible = Version(2);
    impossible.potatoes[1].position.x = std::nanf("");
    SaveSnapshot unbalanced = Version(2);
    // The fixture balances at 30 in the pile + 8 loose + 190 baked + 12 in sacks = 240, so 241 no
    // longer matches the contents.
    unbalanced.expectedTotal += 1;
    SaveSnapshot badCarve = Version(2);
    // Seven bytes for a grid of many voxels: a carve whose bytes do not fit it.
    badCarve.potatoes[0].carve->Deflated.clear();
    // Potato 0 has a carve because its index is even, with a grid of 12 x 12 x 12 = 1728 voxels.
    // Deflated is emptied first because the fixture had already filled it from the valid bytes.
    badCarve.potatoes[0].carve->Raw.assign(7, 0);
    for (const SaveSnapshot* refused : {&impossible, &unbalanced, &badCarve}) {
        StartWithOld();
        EXPECT_FALSE(SaveGameIO::Write(FileSystem::Disk(), slot, *refused).Ok());
        EXPECT_EQ(FileBytes(slot), oldBytes);
        EXPECT_EQ(FolderNames(saves), std::vector<std::string>{"autosave.sav"});
    }
}

TEST_F(SaveCommitTest, OnlyAVersion43FileIsRenamed) {
    StartWithOld();
    Bytes older = oldBytes;
    // The version follows the four magic bytes, low byte first, so this turns 43 into 42 and
    // leaves the rest alone.
    older[4] = 42;
    folder.Put("saves/autosave.sav", std::string(older.begin(), older.end()));
    EXPECT_EQ(SaveGameIO::TryRename(FileSystem::Disk(), slot, "x").Error(), "Rename requires a v43 body.");
    EXPECT_EQ(FileBytes(slot), older);
    EXPECT_TRUE(SaveGameIO::TryReadHeader(FileSystem::Disk(), slot).Ok());
    EXPECT_FALSE(SaveGameIO::TryRead(FileSystem::Disk(), slot).Ok());
}

TEST_F(SaveCommitTest, AFileBeyondTheSizeLimitIsNotOpened) {
    StartWithOld();
    // The file grows at its end, so its start is still a valid header and only the size can cause
    // the refusal.
    std::filesystem::resize_file(slot, SaveGameIO::MaxFileBytes + 1);
    EXPECT_EQ(SaveGameIO::TryReadHeader(FileSystem::Disk(), slot).Error(), "Save file exceeds the allowed size.");
    EXPECT_EQ(SaveGameIO::TryRename(FileSystem::Disk(), slot, "x").Error(), "Save file exceeds the allowed size.");
    EXPECT_EQ(std::filesystem::file_size(slot), SaveGameIO::MaxFileBytes + 1);
}

TEST_F(SaveCommitTest, AWriterKilledAtRandomMomentsLeavesTheLastSaveItReportedOrTheNext) {
    StartWithOld();
    std::mt19937 random(43);
    for (int run = 0; run < 200; ++run) {
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // Commits versions 2, 3, ... for ever, saying after each that it succeeded.
            ::close(reports[0]);
            for (int version = 2;; ++version) {
                // _exit ends the child without running gtest's exit handlers or the fixture's
                // destructors, which belong to the parent. The codes tell a failed commit (2) from
                // a failed report (3).
                if (!SaveGameIO::Write(FileSystem::Disk(), slot, Version(version)).Ok()) ::_exit(2);
                if (::write(reports[1], &version, sizeof version) != sizeof version) ::_exit(3);
            }
        }
        ::close(reports[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 30000)(random)));
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        int status = 0;
        // Waiting for the writer's end ensures that no commit can still change the slot while it
        // is checked.
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << WEXITSTATUS(status);
        // Reports outlive the writer in the pipe, and the last one counts. The loop ends at end of
        // file, which needs both write ends closed: the parent's above and the child's by its
        // death.
        int reported = 0, version = 0;
        while (::read(reports[0], &version, sizeof version) == sizeof version) reported = version;
        ::close(reports[0]);

        // The slot holds the file before the run, or a version that the writer reached.
        const Result<SaveSnapshot> read = SaveGameIO::TryRead(FileSystem::Disk(), slot);
        ASSERT_TRUE(read.Ok()) << "run " << run << ": " << read.Error();
        const int found = read.Value().summary.peeled;
        // Comparing the whole file with the version it claims to be exposes a mix of two saves.
        EXPECT_EQ(FileBytes(slot), Encoded(Version(found))) << "run " << run;
        const int last = reported > 0 ? reported : 1;  // Before any report, the file of the run's start.
        // After a report of 7, the slot may hold 7, or 8 if the kill came between the swap and its
        // report. It cannot hold 9, since 8 is reported before 9 is begun.
        EXPECT_TRUE(found == last || found == last + 1) << "run " << run << ": " << found << " after " << reported;
        // The next run starts from what this one left.
        ASSERT_TRUE(SaveGameIO::Write(FileSystem::Disk(), slot, Version(1)).Ok());
    }
    // What the killed commits left beside the slot is swept away, and only that.
    folder.Put("saves/slot_3.sav", "another slot");
    // The .tmp ending alone must not condemn a file, nor may a commit's name pattern when its slot
    // does not exist, as with slot_6 below.
    folder.Put("saves/notes.tmp", "not ours");
    folder.Put("saves/slot_6.sav.0123456789abcdef0123456789abcdef.tmp", "no slot's");
    folder.Put("saves/slot_2.sav.0123456789abcdef0123456789abcdef.tmp", "a cut-short commit");
    folder.Put("saves/.slot_2.sav.0123456789abcdef0123456789abcdef.tmp.Ab12Cd", "a cut-short write");
    slots.RemoveLeftovers();
    // Both slot_2 leftovers must be gone, while slot_3.sav stays although its content is no save.
    EXPECT_EQ(FolderNames(saves), (std::vector<std::string>{"autosave.sav", "notes.tmp", "slot_3.sav",
                                                            "slot_6.sav.0123456789abcdef0123456789abcdef.tmp"}));
}
