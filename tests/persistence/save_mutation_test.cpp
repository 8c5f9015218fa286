// A damaged save never crashes, hangs or swells the reader, never changes the file, and a damaged
// file that is accepted holds records that encode back to its own bytes.
#include "persistence/save_fixture.h"
#include "persistence/saves/save_game_io.h"
#include "persistence/saves/save_limits.h"
#include "persistence/saves/save_slots.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>

using namespace SaveFixture;

namespace {

#if defined(MARVOLK_SANITIZED)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
std::atomic<bool> s_watching{false};
std::atomic<size_t> s_largest{0};

void OnAllocate(const volatile void*, size_t size) {
    if (!s_watching.load(std::memory_order_relaxed)) return;
    size_t largest = s_largest.load(std::memory_order_relaxed);
    while (size > largest && !s_largest.compare_exchange_weak(largest, size)) {
    }
}
void OnFree(const volatile void*) {}

/// The largest single allocation made while `read` runs; 0 where allocations cannot be watched.
template <typename Read>
size_t LargestAllocation(Read read) {
    static const int installed = __sanitizer_install_malloc_and_free_hooks(OnAllocate, OnFree);
    (void)installed;
    s_largest = 0;
    s_watching = true;
    read();
    s_watching = false;
    return s_largest;
}
#else
template <typename Read>
size_t LargestAllocation(Read read) {
    read();
    return 0;
}
#endif

/// One to four damages of the kinds that disks and other programs do: flipped bits, bytes and words
/// set to telling values, bytes cut out or put in.
Bytes Mutate(Bytes bytes, std::mt19937& random) {
    const int32_t words[] = {0, -1, 1, INT32_MAX, INT32_MIN, 2000000, 33554432, 0x7F800000, 0x7FC00000, 4097};
    const int edits = std::uniform_int_distribution(1, 4)(random);
    for (int edit = 0; edit < edits && !bytes.empty(); ++edit) {
        const size_t at = std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(random);
        switch (std::uniform_int_distribution(0, 5)(random)) {
            case 0: bytes[at] ^= uint8_t(1 << std::uniform_int_distribution(0, 7)(random)); break;
            case 1: bytes[at] = uint8_t(random()); break;
            case 2: bytes[at] = std::uniform_int_distribution(0, 1)(random) ? 0x00 : 0xFF; break;
            case 3: {
                const int32_t word = words[std::uniform_int_distribution<size_t>(0, std::size(words) - 1)(random)];
                for (size_t index = 0; index < 4 && at + index < bytes.size(); ++index)
                    bytes[at + index] = uint8_t(uint32_t(word) >> (8 * index));
                break;
            }
            case 4:
                bytes.erase(bytes.begin() + at, bytes.begin() + std::min(bytes.size(), at + 1 + random() % 8));
                break;
            default: bytes.insert(bytes.begin() + at, 1 + random() % 8, uint8_t(random())); break;
        }
    }
    return bytes;
}

class SaveMutationTest : public testing::Test {
protected:
    /// Reads `bytes` as the slot file every way the game does; true when it is accepted for a restore.
    bool ReadAsSlot(const Bytes& bytes) {
        folder.Put("saves/slot_2.sav", std::string(bytes.begin(), bytes.end()));
        Result<SaveSnapshot> read = Failure{""};
        const size_t largest = LargestAllocation([&] { read = SaveGameIO::TryRead(FileSystem::Disk(), slot); });
        EXPECT_LE(largest, 16 * bytes.size() + (1u << 20)) << "an allocation out of proportion to the file";
        const SaveSlotInfo info = slots.Read(2);
        EXPECT_TRUE(info.exists);
        EXPECT_TRUE(info.readable || !read.Ok());
        EXPECT_EQ(folder.Get("saves/slot_2.sav"), std::string(bytes.begin(), bytes.end()))
            << "reading changed the file";
        if (!read.Ok() || !SaveLimits::Check(read.Value()).Ok() || !SaveLimits::CheckCarveData(read.Value()).Ok())
            return false;
        ExpectEncodesBackToItself(bytes);
        return true;
    }

    /// An accepted file encodes back to its own bytes; where the reader repaired a value (a broken
    /// text, a time that is not a number), the repaired form encodes back to itself.
    void ExpectEncodesBackToItself(const Bytes& bytes) {
        bool repaired = false;
        const Result<SaveSnapshot> read = SaveGameIO::Decode(bytes, &repaired);
        ASSERT_TRUE(read.Ok());
        const Result<Bytes> again = SaveGameIO::Encode(read.Value());
        ASSERT_TRUE(again.Ok()) << again.Error();
        if (!repaired) {
            EXPECT_EQ(again.Value(), bytes);
            return;
        }
        ++repairs;
        bool repairedAgain = true;
        const Result<SaveSnapshot> reread = SaveGameIO::Decode(again.Value(), &repairedAgain);
        ASSERT_TRUE(reread.Ok());
        EXPECT_FALSE(repairedAgain);
        EXPECT_EQ(SaveGameIO::Encode(reread.Value()).ValueOr({}), again.Value());
    }

    TempFolder folder;
    SaveSlots slots{FileSystem::Disk(), folder.Path()};
    std::filesystem::path slot = slots.PathFor(2);
    Bytes real;
    int repairs = 0;

    void SetUp() override {
        ASSERT_TRUE(SaveGameIO::Write(FileSystem::Disk(), slot, ShiftOfRealSize()).Ok());
        real = FileSystem::Disk().Read(slot).ValueOr({});
        ASSERT_GT(real.size(), 1000u);
    }
};

}  // namespace

TEST_F(SaveMutationTest, EveryTruncationIsRefusedAndTheHeaderReadsOnceTheNameIsWhole) {
    ASSERT_TRUE(ReadAsSlot(real));
    const size_t nameEnd = SaveGameIO::V43NameOffset + 1 + ShiftOfRealSize().summary.name.size();
    for (size_t length = 0; length < real.size(); ++length) {
        const Bytes cut(real.begin(), real.begin() + std::ptrdiff_t(length));
        EXPECT_FALSE(ReadAsSlot(cut)) << length;
        EXPECT_EQ(SaveGameIO::DecodeHeader(cut).Ok(), length >= nameEnd) << length;
    }
}

TEST_F(SaveMutationTest, ThousandsOfSeededDamagesAreReadSafely) {
    std::mt19937 random(20261229);
    int accepted = 0;
    for (int run = 0; run < 4000; ++run) {
        const Bytes damaged = Mutate(real, random);
        if (damaged == real) continue;
        accepted += ReadAsSlot(damaged);
        if (HasFailure()) FAIL() << "run " << run;
    }
    // Damage to values that carry no structure (a position, a counter) is accepted as it stands.
    EXPECT_GT(accepted, 100);
    RecordProperty("accepted", accepted);
    RecordProperty("repaired", repairs);
}
