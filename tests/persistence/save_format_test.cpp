// The bytes of a save file, held against fixtures written out by hand from the format's tables.
#include "persistence/save_fixture.h"
#include "persistence/saves/save_game_io.h"
#include "persistence/saves/save_limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace SaveFixture;

namespace {

// A failed encoding is recorded with its error and yields empty bytes, so the calling test runs on
// and its own comparisons fail as well.
Bytes Encoded(const SaveSnapshot& snapshot) {
    Result<Bytes> bytes = SaveGameIO::Encode(snapshot);
    EXPECT_TRUE(bytes.Ok()) << bytes.Error();
    return bytes.ValueOr({});
}

// On failure this records the reader's message and hands back a default snapshot. Callers that
// index into a list must therefore check its size first, because the list may be empty.
SaveSnapshot Decoded(const Bytes& bytes) {
    Result<SaveSnapshot> snapshot = SaveGameIO::Decode(bytes);
    EXPECT_TRUE(snapshot.Ok()) << snapshot.Error();
    return snapshot.Ok() ? std::move(snapshot).Value() : SaveSnapshot{};
}

// For tests that expect a refusal: nothing is recorded here, and the caller compares the text.
std::string DecodeError(const Bytes& bytes) { return SaveGameIO::Decode(bytes).Error(); }

// Overwrites four bytes in place, so the offsets behind them stay valid. The value is copied in
// the machine's own byte order, which has to be low byte first as in the fixtures: 1 must become
// 01 00 00 00. There is no bounds check; `at + 4` must lie within the bytes.
void PutInt32(Bytes& bytes, size_t at, int32_t value) { std::memcpy(bytes.data() + at, &value, 4); }

/// Where `pattern` first lies in the small shift's bytes.
size_t OffsetOf(std::initializer_list<std::string_view> pattern) {
    // Both buffers are named locals because the search below needs iterators that outlive the
    // calls. Only the first match counts, so a pattern has to be long enough not to turn up
    // earlier in the file by chance.
    const Bytes bytes = SmallShiftBytes(), wanted = Hex(pattern);
    const auto at = std::search(bytes.begin(), bytes.end(), wanted.begin(), wanted.end());
    EXPECT_NE(at, bytes.end());
    return size_t(at - bytes.begin());
}

}  // namespace

// Writer and reader are each held against the same hand-written bytes. A plain round trip would
// still pass if both made the same mistake, for instance two fields swapped on either side.
TEST(SaveFormat, SmallShiftIsWrittenAndReadByteForByte) {
    const Bytes expected = SmallShiftBytes();
    EXPECT_EQ(Encoded(SmallShift()), expected);

    const SaveSnapshot read = Decoded(expected);
    // Writing the decoded snapshot again covers the fields that are not compared one by one below.
    EXPECT_EQ(Encoded(read), expected);
    EXPECT_TRUE(read.hasSummary);
    EXPECT_TRUE(read.hasQuotaRecord);
    EXPECT_EQ(read.summary, SmallShift().summary);
    EXPECT_EQ(read.pile, SmallShift().pile);
    EXPECT_EQ(read.sacks, SmallShift().sacks);
    EXPECT_EQ(read.quest, SmallShift().quest);
    EXPECT_EQ(read.letters, SmallShift().letters);
    // An assertion, since the next line takes a reference to the first element.
    ASSERT_EQ(read.potatoes.size(), 1u);
    const PotatoRecord& potato = read.potatoes[0];
    EXPECT_EQ(potato.variant, 1);
    ASSERT_TRUE(potato.carve.has_value());
    EXPECT_EQ(potato.carve->Deflated, SmallShift().potatoes[0].carve->Deflated);
    EXPECT_EQ(potato.trackerCells, (std::vector<int64_t>{7}));
    // The optional lists the fixture leaves out have to come back as absent, not as empty lists,
    // because the limits treat a present list as state.
    EXPECT_FALSE(potato.bloodSplats.has_value());
    EXPECT_FALSE(potato.rotBlobs.has_value());
    // A missing guide list travels as an empty one.
    EXPECT_EQ(read.guidesDone, std::vector<std::string>{});
    EXPECT_TRUE(SaveLimits::Check(read).Ok()) << SaveLimits::Check(read).Error();
}

// Separates two duties: encoding and decoding carry these states without loss, while
// `SaveLimits::Check` is what refuses them. Decoding such a file therefore succeeds, and a caller
// that wants to restore it has to run the check itself.
TEST(SaveFormat, StatesOnlyOtherProgramsSetAreCarriedAndRefused) {
    const Bytes expected = ForeignStatesBytes();
    EXPECT_EQ(Encoded(ForeignStates()), expected);
    const SaveSnapshot read = Decoded(expected);
    EXPECT_EQ(Encoded(read), expected);
    EXPECT_EQ(read.boss, ForeignStates().boss);
    EXPECT_EQ(read.bombs, ForeignStates().bombs);
    EXPECT_EQ(read.troubleshootCooldowns, ForeignStates().troubleshootCooldowns);
    EXPECT_FALSE(SaveLimits::Check(read).Ok());
}

// A snapshot nobody has filled in must survive the file unchanged. The sentinels matter most: a
// quest record without an active quest has to read back as `NoPage` and -1, not as 0.
TEST(SaveFormat, NewSnapshotRoundTripsToItsDefaults) {
    const SaveSnapshot read = Decoded(Encoded(SaveSnapshot{}));
    EXPECT_EQ(read.quest.activeId, QuestSaveRecord::NoPage);
    EXPECT_EQ(read.quest.legacyActiveIndex, -1);
    EXPECT_TRUE(read.hasSummary && read.hasQuotaRecord);
    EXPECT_EQ(read.guidesDone, std::vector<std::string>{});
    EXPECT_FALSE(read.boss.has_value());
    EXPECT_EQ(read.summary, SaveSummary{});
}

// The writer narrows values to the width the file has for them and reports no error. Most fields
// are clamped, but the cut direction wraps, so the two kinds must not be exchanged.
TEST(SaveFormat, OutOfRangeValuesAreStoredAsTheFormatHoldsThem) {
    SaveSnapshot s = SmallShift();
    s.pile[0].variant = 300;
    s.pile[0].frost = -0.3f;
    s.potatoes[0].variant = -5;
    // The slot clamps at both ends: 200 becomes 127, and anything below -1 becomes -1, the value
    // for a sack that is in no slot.
    s.sacks = {{Vec3(0), glm::identity<Quat>(), 1, 200}, {Vec3(0), glm::identity<Quat>(), 1, -7}};
    s.letters[0].cut.direction = 300;
    s.allBakedRemoved = true;
    const SaveSnapshot read = Decoded(Encoded(s));
    EXPECT_EQ(read.pile[0].variant, 255);
    EXPECT_EQ(read.pile[0].frost, 0.0f);
    EXPECT_EQ(read.potatoes[0].variant, 0);
    EXPECT_EQ(read.sacks[0].barrowSlot, 127);
    EXPECT_EQ(read.sacks[1].barrowSlot, -1);
    // Only the low byte is kept: 300 - 256 = 44. Clamping would have given 255.
    EXPECT_EQ(read.letters[0].cut.direction, 44);
    // Once all baked potatoes are marked as removed, the list of single indices comes back empty.
    EXPECT_TRUE(read.removedBaked.empty());
}

// Three copies of one potato, each with one thing changed, show what is left out, what is turned
// into another form and what makes the write fail.
TEST(SaveFormat, CarvesAndListsTravelAsTheirFlagsSay) {
    SaveSnapshot s = SmallShift();
    PotatoRecord invalidCarve = s.potatoes[0];
    // A band of 0 makes the carve invalid. The potato is still written, without its carve, and
    // keeps its peeled fraction.
    invalidCarve.carve->BandClamp = 0;
    PotatoRecord emptyTracker = s.potatoes[0];
    // An empty tracker list reads back as no list at all, the reverse of the guide list, where a
    // missing one reads back as empty.
    emptyTracker.trackerCells = std::vector<int64_t>{};
    PotatoRecord rawOnly = s.potatoes[0];
    rawOnly.carve->Deflated.clear();
    // Eight raw voxels fill the 2 x 2 x 2 grid. With no deflated bytes present, the writer has to
    // deflate the raw ones itself.
    rawOnly.carve->Raw = {0, 0, 0, 5, 0, 0, 0, 0};
    s.potatoes = {invalidCarve, emptyTracker, rawOnly};
    const SaveSnapshot read = Decoded(Encoded(s));
    EXPECT_FALSE(read.potatoes[0].carve.has_value());
    EXPECT_EQ(read.potatoes[0].peeledFraction, 0.75f);
    EXPECT_FALSE(read.potatoes[1].trackerCells.has_value());
    ASSERT_TRUE(read.potatoes[2].carve.has_value());
    // The buffer is given its full size beforehand, since the size of the grid is what the data
    // must inflate to.
    std::vector<uint8_t> voxels(8);
    EXPECT_TRUE(CarveSnapshot::Inflate(read.potatoes[2].carve->Deflated, voxels));
    EXPECT_EQ(voxels, rawOnly.carve->Raw);

    rawOnly.carve->Raw.pop_back();  // No longer fits its grid: the whole write fails.
    s.potatoes = {rawOnly};
    EXPECT_FALSE(SaveGameIO::Encode(s).Ok());
}

// The header of an older save can be read for a list of slots although its body cannot be loaded.
// Each row names a version and what its header yields; fields that the version did not have yet
// come back as their defaults.
TEST(SaveFormat, HeadersOfEveryVersionAreListed) {
    // `readable` says whether the header decodes at all, `hasSummary` whether anything beyond the
    // save time is expected. The remaining fields are compared only when both are true.
    struct Case {
        int32_t version;
        bool readable, hasSummary;
        float progress;
        uint8_t difficulty;
        bool finished;
    };
    // The rows lie around the versions where the header grew: the summary is there at 23 but not
    // at 22, and progress reads as -1 up to 40 and as a stored value at 42. 0, -1 and 44 lie
    // outside the readable range.
    const Case cases[] = {
        {0, false, false, 0, 0, false}, {-1, false, false, 0, 0, false}, {44, false, false, 0, 0, false},
        {1, true, false, 0, 0, false},  {22, true, false, 0, 0, false},  {23, true, true, -1, 0, false},
        {37, true, true, -1, 0, true},  {40, true, true, -1, 2, true},   {42, true, true, 0, 2, false}};
    for (const Case& c : cases) {
        // Every version's fields, filled from a version-43 file: the reader stops where the version ends.
        SaveSnapshot s = SmallShift();
        // Set before encoding, so that the file holds the flag that the row expects back.
        s.summary.finished = c.finished;
        Bytes bytes = Encoded(s);
        // The version lies at offset 4, right behind the bytes that identify the file. Changing it
        // alone leaves the rest in the newest layout.
        PutInt32(bytes, 4, c.version);
        const Result<SaveHeader> header = SaveGameIO::DecodeHeader(bytes);
        // Stops the test on a mismatch, because the lines below take the header's value.
        ASSERT_EQ(header.Ok(), c.readable) << "version " << c.version;
        // The full reader refuses all the versions in the table, including those whose header it
        // can list.
        EXPECT_FALSE(SaveGameIO::Decode(bytes).Ok()) << "version " << c.version;
        if (!c.readable) continue;
        EXPECT_EQ(header.Value().utcTicks, SavedAt);
        EXPECT_EQ(header.Value().hasSummary, c.hasSummary);
        if (!c.hasSummary) continue;
        EXPECT_EQ(header.Value().summary.pileRemaining, 5);
        EXPECT_EQ(header.Value().summary.progress, c.progress) << "version " << c.version;
        EXPECT_EQ(header.Value().summary.difficulty, c.difficulty) << "version " << c.version;
        EXPECT_EQ(header.Value().summary.finished, c.finished) << "version " << c.version;
        EXPECT_EQ(header.Value().summary.name, c.version >= 41 ? "Ab" : "");
    }
    // One wrong byte at the start is enough for the header to be refused before its version
    // matters.
    Bytes foreign = SmallShiftBytes();
    foreign[0] = 'X';
    EXPECT_EQ(SaveGameIO::DecodeHeader(foreign).Error(), "Unrecognized save header.");
}

// A damaged count must not lead to a huge allocation or a long loop. It is held against a fixed
// limit and against the number of records that the remaining bytes could hold at their smallest.
TEST(SaveFormat, CountsAreCheckedAgainstTheirLimitAndTheBytesLeft) {
    // The count of the upgrade list, behind the money of item 5.
    const size_t upgradeCount = OffsetOf({"E2 04 00 00 00 00 00 00  01 00 00 00  01  02 00 00 00"}) + 8;
    // What follows the count itself, hence the 4. An upgrade record here is one byte and a 32-bit
    // number, 5 bytes together: with 103 bytes left, 20 records would be accepted and 21 refused.
    const size_t bytesLeft = SmallShiftBytes().size() - upgradeCount - 4;
    struct Case {
        int64_t count;
        bool accepted;
    };
    const Case cases[] = {{2000001, false},
                          {-1, false},
                          {INT32_MIN, false},
                          {int64_t(bytesLeft / 5), true},
                          {int64_t(bytesLeft / 5) + 1, false}};
    for (const Case& c : cases) {
        Bytes bytes = SmallShiftBytes();
        // Proves that the offset points at the low byte of the count, which is 1 in the fixture,
        // before it is overwritten.
        ASSERT_EQ(bytes[upgradeCount], 1);
        PutInt32(bytes, upgradeCount, int32_t(c.count));
        const std::string error = DecodeError(bytes);
        // An accepted count goes on to read records and fails later, for want of bytes.
        EXPECT_EQ(error == "Invalid save record count.", !c.accepted) << c.count << ": " << error;
    }
}

// The dimensions, the voxel size and the compressed length are judged before the compressed bytes
// are read, so a damaged header cannot cause a large read or a large grid.
TEST(SaveFormat, CarveBlocksAreCheckedBeforeTheirBytesAreRead) {
    const size_t carve = OffsetOf({"02 00 00 00  02 00 00 00  02 00 00 00  00 00 80 3E"});
    // Offsets from the start of the grid's dimensions: three 32-bit dimensions come first, the
    // voxel size lies at 20 and the compressed length at 40.
    const size_t length = carve + 40, step = carve + 20;
    struct Case {
        const char* what;
        IVec3 dims;
        int32_t length;
        float step;
        const char* error;
    };
    const char* badLength = "Invalid compressed carve length.";
    const char* badData = "Invalid carve data.";
    // Each row breaks one rule and keeps the other values plausible, so the message tells which
    // check answered. The cap is 2^25 = 33554432: the length of 33554433 is one above it, and 512
    // x 512 x 128 would meet it exactly, so 129 layers are too many. A length of 100000 is below
    // the cap but more than the file has left.
    const Case cases[] = {{"no bytes", IVec3(2), 0, 0.25f, badLength},
                          {"too many bytes", IVec3(2), 33554433, 0.25f, badLength},
                          {"more than is left", IVec3(2), 100000, 0.25f, badLength},
                          {"too large a grid", IVec3(512, 512, 129), 13, 0.25f, badLength},
                          {"an empty grid", IVec3(0, 4, 4), 1, 0.25f, badData},
                          {"no voxel size", IVec3(2), 13, 0.0f, badData},
                          {"a voxel size that is not a number", IVec3(2), 13, std::nanf(""), badData}};
    // A fresh copy for each row keeps one row's damage out of the next.
    for (const Case& c : cases) {
        Bytes bytes = SmallShiftBytes();
        for (int axis = 0; axis < 3; ++axis) PutInt32(bytes, carve + 4 * axis, c.dims[axis]);
        PutInt32(bytes, length, c.length);
        std::memcpy(bytes.data() + step, &c.step, 4);
        EXPECT_EQ(DecodeError(bytes), c.error) << c.what;
    }
}

// The body must use up the file exactly: a byte too many and a byte too few are both errors, with
// different messages. The header reader stops before the body and so accepts both files.
TEST(SaveFormat, TheFileEndsExactlyWhereItsBodyEnds) {
    Bytes bytes = SmallShiftBytes();
    bytes.push_back(0);
    EXPECT_EQ(DecodeError(bytes), "The save has bytes after its body.");
    EXPECT_TRUE(SaveGameIO::DecodeHeader(bytes).Ok());
    // Takes off the byte added above and the last one of the body.
    bytes.resize(bytes.size() - 2);
    EXPECT_EQ(DecodeError(bytes), ByteReader::EndOfData);
    EXPECT_TRUE(SaveGameIO::DecodeHeader(bytes).Ok());
    bytes.resize(SaveGameIO::V43NameOffset + 2);  // Cut inside the name.
    EXPECT_FALSE(SaveGameIO::DecodeHeader(bytes).Ok());
}

// A name is a length prefix, seven bits to a byte with the high bit meaning that more follow, and
// then UTF-8. A broken prefix fails the read, since the place where the name ends is then unknown;
// broken characters are replaced and the read goes on.
TEST(SaveFormat, NamesAreReadSafelyAndRepairedWhenBroken) {
    // `name` holds the prefix and the characters in hexadecimal. A null `error` means that the
    // read succeeds and gives `read`.
    struct Case {
        const char* what;
        std::string_view name;
        const char* error;
        const char* read;
    };
    // In the second row the fifth byte adds 8 x 2^28 = 2^31, one more than a signed 32-bit length
    // can hold. In the third the length is 2^31 - 1, which is valid as a number and fails for want
    // of bytes. The last prefix spells 2 in three bytes where one would do.
    const Case cases[] = {
        {"a prefix of five bytes that goes on", "FF FF FF FF FF 01", "Invalid string length prefix.", ""},
        {"a length beyond 31 bits", "80 80 80 80 08", "Invalid string length.", ""},
        {"a length far beyond the file", "FF FF FF FF 07", ByteReader::EndOfData, ""},
        {"a broken two-byte character", "02 C3 28", nullptr, "\xEF\xBF\xBD("},
        {"a surrogate half", "03 ED A0 80", nullptr, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a three-byte character cut short", "02 E2 82", nullptr, "\xEF\xBF\xBD"},
        {"a well-formed character", "03 E2 82 AC", nullptr, "\xE2\x82\xAC"},
        {"a length prefix longer than it needs", "82 80 00 41 62", nullptr, "Ab"},
    };
    for (const Case& c : cases) {
        Bytes bytes = SmallShiftBytes();
        const Bytes name = Hex({c.name});
        // Bytes 47 to 49 are the fixture's own name, the prefix 2 and the letters "Ab". Cutting
        // them out and inserting the new bytes moves the rest of the file along unharmed.
        bytes.erase(bytes.begin() + 47, bytes.begin() + 50);
        bytes.insert(bytes.begin() + 47, name.begin(), name.end());
        // Starts as false so that the well-formed name can show that the reader does not report a
        // repair without need.
        bool repaired = false;
        const Result<SaveSnapshot> read = SaveGameIO::Decode(bytes, &repaired);
        if (c.error) {
            EXPECT_EQ(read.Error(), c.error) << c.what;
            continue;
        }
        ASSERT_TRUE(read.Ok()) << c.what << ": " << read.Error();
        EXPECT_EQ(read.Value().summary.name, c.read) << c.what;
        // Everything but the well-formed character is written back otherwise than it was read.
        EXPECT_EQ(repaired, std::string_view(c.read) != "\xE2\x82\xAC") << c.what;
    }
}

// A single bad number in the summary costs only that number: the file still loads, the value
// becomes 0, and the caller is told of the repair. Infinity is treated like a value that is not a
// number.
TEST(SaveFormat, PlayTimeOrProgressThatIsNotANumberReadsAsZero) {
    Bytes bytes = SmallShiftBytes();
    const float notANumber = std::nanf(""), infinite = INFINITY;
    // Offset 36 holds the play time and offset 43 the progress, both as 32-bit floats.
    std::memcpy(bytes.data() + 36, &notANumber, 4);
    std::memcpy(bytes.data() + 43, &infinite, 4);
    bool repaired = false;
    const Result<SaveSnapshot> read = SaveGameIO::Decode(bytes, &repaired);
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.Value().summary.playSeconds, 0.0f);
    EXPECT_EQ(read.Value().summary.progress, 0.0f);
    EXPECT_TRUE(repaired);
    // The header reader makes the same correction, so a slot list and the loaded shift agree.
    EXPECT_EQ(SaveGameIO::DecodeHeader(bytes).Value().summary.playSeconds, 0.0f);
}
