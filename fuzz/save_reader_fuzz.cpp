// A libFuzzer target for the save reader: any bytes at all, read as a slot file header and as a whole
// save, must neither crash nor hang nor allocate out of proportion; a file that is accepted for a
// restore must encode back to its own bytes, or, where the reader repaired a value, to a form that
// encodes back to itself. Built and run by fuzz/save_reader.sh, outside ./check.
#include "persistence/save_fixture.h"
#include "persistence/saves/save_game_io.h"
#include "persistence/saves/save_limits.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

void WriteSeed(const std::string& folder, const char* name, const Bytes& bytes) {
    std::ofstream(folder + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace

/// Puts the fixture saves into the corpus folder named by MARVOLK_FUZZ_SEEDS, if any.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* folder = std::getenv("MARVOLK_FUZZ_SEEDS")) {
        WriteSeed(folder, "small", SaveFixture::SmallShiftBytes());
        WriteSeed(folder, "foreign", SaveFixture::ForeignStatesBytes());
        WriteSeed(folder, "shift", SaveGameIO::Encode(SaveFixture::ShiftOfRealSize()).Value());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> file(data, size);
    (void)SaveGameIO::DecodeHeader(file);
    bool repaired = false;
    const Result<SaveSnapshot> read = SaveGameIO::Decode(file, &repaired);
    if (!read.Ok() || !SaveLimits::Check(read.Value()).Ok() || !SaveLimits::CheckCarveData(read.Value()).Ok()) return 0;
    const Result<Bytes> again = SaveGameIO::Encode(read.Value());
    Require(again.Ok());
    if (!repaired) {
        Require(again.Value() == Bytes(file.begin(), file.end()));
        return 0;
    }
    bool repairedAgain = true;
    const Result<SaveSnapshot> reread = SaveGameIO::Decode(again.Value(), &repairedAgain);
    Require(reread.Ok() && !repairedAgain);
    Require(SaveGameIO::Encode(reread.Value()).ValueOr({}) == again.Value());
    return 0;
}
