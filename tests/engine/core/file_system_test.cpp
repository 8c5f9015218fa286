/*
 * Runs file operations on real temporary folders through a FaultyFileSystem, which can be told to
 * fail at a chosen step. The tests first show that each listed step can fail and be reported, then
 * that a failed write or creation leaves no half-made file, and last how the operations behave
 * without injected faults. Contents are prepared and inspected through TempFolder, apart from the
 * file system under test. A fault set with FailEvery stays until Heal, so tests that go on working
 * afterwards must call it.
 */
#include "engine/core/faulty_file_system.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {
using Path = FileSystem::Path;

/// Two slot files and an empty folder.
void LayOut(const TempFolder& folder) {
    folder.Put("slot.sav", "old slot");
    folder.Put("other.sav", "other");
    std::filesystem::create_directory(folder / "saves");
}

// GoogleTest builds a new fixture for each test, so the folder and any injected fault do not carry
// over.
class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override { LayOut(folder); }

    // Gives bare names in the order List returns them. A failed listing becomes an empty vector,
    // which shows up as a mismatch in the tests that compare names.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const Path& name : files.List(folder.Path()).ValueOr({})) names.push_back(name.string());
        return names;
    }

    TempFolder folder;
    FaultyFileSystem files;
};

// Pairs an operation with one step it must pass through.
struct OperationCase {
    const char* operation;
    FileStep step;
    std::function<bool(FileSystem&, const TempFolder&)> run;  ///< Whether the operation succeeded.
};

// An operation has one row for each of its steps, so a new step needs a row of its own to be
// covered by the test below.
const OperationCase OperationCases[] = {
    {"Read", FileStep::Open, [](FileSystem& f, const TempFolder& d) { return f.Read(d / "slot.sav").Ok(); }},
    {"Read", FileStep::Read, [](FileSystem& f, const TempFolder& d) { return f.Read(d / "slot.sav").Ok(); }},
    {"Write", FileStep::Create,
     [](FileSystem& f, const TempFolder& d) { return f.Write(d / "slot.sav", AsBytes("new")).Ok(); }},
    {"Write", FileStep::Write,
     [](FileSystem& f, const TempFolder& d) { return f.Write(d / "slot.sav", AsBytes("new")).Ok(); }},
    {"Write", FileStep::Sync,
     [](FileSystem& f, const TempFolder& d) { return f.Write(d / "slot.sav", AsBytes("new")).Ok(); }},
    {"Write", FileStep::Rename,
     [](FileSystem& f, const TempFolder& d) { return f.Write(d / "slot.sav", AsBytes("new")).Ok(); }},
    {"Write", FileStep::SyncFolder,
     [](FileSystem& f, const TempFolder& d) { return f.Write(d / "slot.sav", AsBytes("new")).Ok(); }},
    {"CreateNew", FileStep::Create,
     [](FileSystem& f, const TempFolder& d) { return f.CreateNew(d / "new.tmp", AsBytes("new")).Ok(); }},
    {"CreateNew", FileStep::Write,
     [](FileSystem& f, const TempFolder& d) { return f.CreateNew(d / "new.tmp", AsBytes("new")).Ok(); }},
    {"CreateNew", FileStep::Sync,
     [](FileSystem& f, const TempFolder& d) { return f.CreateNew(d / "new.tmp", AsBytes("new")).Ok(); }},
    {"Exists", FileStep::Stat, [](FileSystem& f, const TempFolder& d) { return f.Exists(d / "slot.sav").Ok(); }},
    {"CreateDirectories", FileStep::CreateFolder,
     [](FileSystem& f, const TempFolder& d) { return f.CreateDirectories(d / "a/b").Ok(); }},
    {"List", FileStep::List, [](FileSystem& f, const TempFolder& d) { return f.List(d.Path()).Ok(); }},
    {"Move", FileStep::Rename,
     [](FileSystem& f, const TempFolder& d) { return f.Move(d / "slot.sav", d / "saves/slot.sav").Ok(); }},
    {"Move", FileStep::SyncFolder,
     [](FileSystem& f, const TempFolder& d) { return f.Move(d / "slot.sav", d / "saves/slot.sav").Ok(); }},
    {"Replace", FileStep::Rename,
     [](FileSystem& f, const TempFolder& d) { return f.Replace(d / "other.sav", d / "slot.sav").Ok(); }},
    {"Replace", FileStep::SyncFolder,
     [](FileSystem& f, const TempFolder& d) { return f.Replace(d / "other.sav", d / "slot.sav").Ok(); }},
    {"Delete", FileStep::Delete, [](FileSystem& f, const TempFolder& d) { return f.Delete(d / "slot.sav").Ok(); }},
    {"Size", FileStep::Stat, [](FileSystem& f, const TempFolder& d) { return f.Size(d / "slot.sav").Ok(); }},
};

TEST_F(FileSystemTest, EveryStepOfEveryOperationCanBeMadeToFail) {
    for (const OperationCase& operation : OperationCases) {
        SCOPED_TRACE(::testing::Message() << operation.operation << " at step " << int(operation.step));
        // Two separate folders are needed because an operation that fails late may already have
        // changed its files. A Move that fails while syncing the folder, for instance, may have
        // renamed slot.sav already, and a second run there would fail for lack of a source.
        TempFolder failing, healed;
        LayOut(failing);
        LayOut(healed);
        files.FailEvery(operation.step);
        const int failuresBefore = files.FailureCount();
        EXPECT_FALSE(operation.run(files, failing));
        // Shows that the operation failed through the injected step and not for some other reason,
        // such as a missing file.
        EXPECT_GT(files.FailureCount(), failuresBefore);
        // Without this the fault would also hit the second run.
        files.Heal();
        EXPECT_TRUE(operation.run(files, healed));
    }
}

TEST_F(FileSystemTest, AFailureSaysWhatAndWhere) {
    // ENOSPC is the system's error for a full disk; its text has to reach the message along with
    // the file's name.
    files.FailEvery(FileStep::Sync, ENOSPC);
    const Status status = files.Write(folder / "slot.sav", AsBytes("new"));
    EXPECT_NE(status.Error().find("slot.sav"), std::string::npos) << status.Error();
    EXPECT_NE(status.Error().find("No space left"), std::string::npos) << status.Error();
}

TEST_F(FileSystemTest, AWriteThatFailsAtAnyStepLeavesTheWholeOldFileOrTheWholeNewOne) {
    // The steps of a successful write are counted first, so the loop below covers each of them
    // even if their number changes. At least five are expected, matching the Write rows of the
    // table: create, write, sync, rename and sync the folder.
    const int before = files.StepCount();
    ASSERT_TRUE(files.Write(folder / "probe.sav", AsBytes("probe")));
    const int stepsOfAWrite = files.StepCount() - before;
    ASSERT_GE(stepsOfAWrite, 5);
    // The probe must go, since the loop expects exactly three names in the folder.
    ASSERT_TRUE(files.Delete(folder / "probe.sav"));

    // Far longer than the old text, so a partly written file would match neither of the two.
    const std::string fresh(100000, 'n');
    for (int step = 1; step <= stepsOfAWrite; ++step) {
        SCOPED_TRACE(::testing::Message() << "failing step " << step);
        // Restores the old text, because the round before may have left the new one in place.
        folder.Put("slot.sav", "old slot");
        files.FailNth(step);
        EXPECT_FALSE(files.Write(folder / "slot.sav", AsBytes(fresh)).Ok());
        const std::string now = folder.Get("slot.sav");
        // Both outcomes are allowed: a failure before the rename keeps the old file, while one
        // after it is reported although the new file already has the name.
        EXPECT_TRUE(now == "old slot" || now == fresh) << now.substr(0, 20);
        EXPECT_EQ(Names(), (std::vector<std::string>{"other.sav", "saves", "slot.sav"})) << "no temporary file is left";
    }
}

TEST_F(FileSystemTest, ANewFileIsMadeWholeForItsOwnerOrNotAtAllAndNeverOverAnother) {
    EXPECT_FALSE(files.CreateNew(folder / "slot.sav", AsBytes("new")).Ok());
    EXPECT_EQ(folder.Get("slot.sav"), "old slot");
    const std::string fresh(100000, 'n');
    // Each failed round must also remove new.tmp, or the next CreateNew would be refused because
    // the name is taken.
    for (FileStep step : {FileStep::Create, FileStep::Write, FileStep::Sync}) {
        files.FailEvery(step);
        EXPECT_FALSE(files.CreateNew(folder / "new.tmp", AsBytes(fresh)).Ok()) << int(step);
        files.Heal();
        EXPECT_EQ(Names(), (std::vector<std::string>{"other.sav", "saves", "slot.sav"})) << int(step);
    }
    ASSERT_TRUE(files.CreateNew(folder / "new.tmp", AsBytes(fresh)).Ok());
    EXPECT_EQ(folder.Get("new.tmp"), fresh);
    // Masking with perms::all keeps the nine read, write and execute bits, and the comparison is
    // exact, so a single bit for the group or others fails the test.
    const auto permissions = std::filesystem::status(folder / "new.tmp").permissions();
    EXPECT_EQ(permissions & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(FileSystemTest, WrittenBytesReadBackExactly) {
    Bytes bytes(300000);
    // The values run 0, 138, 25 and so on, repeating after 251 bytes. As 251 is prime, blocks of a
    // power-of-two size that were swapped or repeated would not match.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7919 % 251);
    ASSERT_TRUE(files.Write(folder / "saves/autosave.sav", bytes));
    const Result<Bytes> back = files.Read(folder / "saves/autosave.sav");
    ASSERT_TRUE(back.Ok()) << back.Error();
    EXPECT_EQ(back.Value(), bytes);
    EXPECT_EQ(files.Size(folder / "saves/autosave.sav").ValueOr(0), bytes.size());
    // Writing nothing over 300000 bytes must leave an empty file, not the old contents and not an
    // error.
    ASSERT_TRUE(files.Write(folder / "saves/autosave.sav", {}));
    EXPECT_TRUE(files.Read(folder / "saves/autosave.sav").Value().empty());
}

TEST_F(FileSystemTest, MoveNeverOverwritesButReplaceDoes) {
    // A refused move must leave its source too, since the next move takes the same other.sav.
    EXPECT_FALSE(files.Move(folder / "other.sav", folder / "slot.sav").Ok());
    EXPECT_EQ(folder.Get("slot.sav"), "old slot");
    EXPECT_TRUE(files.Move(folder / "other.sav", folder / "saves/slot_1.sav").Ok());
    EXPECT_EQ(folder.Get("saves/slot_1.sav"), "other");
    EXPECT_TRUE(files.Replace(folder / "saves/slot_1.sav", folder / "slot.sav").Ok());
    EXPECT_EQ(folder.Get("slot.sav"), "other");
    EXPECT_FALSE(files.Exists(folder / "saves/slot_1.sav").Value());
}

TEST_F(FileSystemTest, WhatIsNotThereIsAnAnswerOrAFailureButNeverACrash) {
    EXPECT_FALSE(files.Exists(folder / "missing.sav").Value());
    // slot.sav is a file, so nothing can lie inside it; the answer is still a plain no and not a
    // failure.
    EXPECT_FALSE(files.Exists(folder / "slot.sav/inside").Value());
    // Deleting what is already gone counts as success.
    EXPECT_TRUE(files.Delete(folder / "missing.sav").Ok());
    EXPECT_NE(files.Read(folder / "missing.sav").Error().find("missing.sav"), std::string::npos);
    EXPECT_FALSE(files.Read(folder / "saves").Ok());
    EXPECT_FALSE(files.Size(folder / "saves").Ok());
    EXPECT_FALSE(files.List(folder / "missing").Ok());
    EXPECT_FALSE(files.Write(folder / "missing/slot.sav", AsBytes("x")).Ok());
    EXPECT_FALSE(files.Delete(folder.Path()).Ok()) << "a folder that holds files stays";
}

TEST_F(FileSystemTest, CreatedFoldersAreListedInOrder) {
    ASSERT_TRUE(files.CreateDirectories(folder / "saves/old/deep"));
    ASSERT_TRUE(files.CreateDirectories(folder / "saves/old/deep")) << "a folder already there is no failure";
    ASSERT_TRUE(files.Write(folder / "saves/b.sav", AsBytes("b")));
    ASSERT_TRUE(files.Write(folder / "saves/a.sav", AsBytes("a")));
    const auto names = files.List(folder / "saves").Value();
    // Made in the order old, b, a, but listed by name, with the folder sorted among the files.
    EXPECT_EQ(names, (std::vector<Path>{"a.sav", "b.sav", "old"}));
    EXPECT_FALSE(files.CreateDirectories(folder / "slot.sav/inside").Ok());
}

}  // namespace
