// The cost of a save file: its bytes written and synced as they are, the same bytes committed as a
// slot file with all its checks, and read back.
#include "persistence/saves/save_game_io.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

/// A busy shift: a pile of 600 live entries, 120 loose potatoes of which 20 are carved on the
/// 73 x 53 x 47 grid of the first potato model, two sacks, quests and letters.
SaveSnapshot BusyShift() {
    SaveSnapshot s;
    s.utcTicks = 0x48DC0D6AE89C0000;
    s.bakedTotal = 1000;
    for (int index = 0; index < 600; ++index)
        s.pile.push_back(
            {Vec3(0.01f * index, 0.3f, -0.02f * index), glm::angleAxis(0.1f * index, Math::Up), 1, 0, index % 5, 0});
    for (int index = 0; index < 120; ++index) {
        PotatoRecord potato;
        potato.position = Vec3(2 + 0.05f * index, 0.9f, 1);
        potato.rotation = glm::angleAxis(0.3f * index, Math::Right);
        potato.scale = 1;
        // Indices 0, 6, 12 up to 114 are carved, which makes the 20 carved potatoes.
        if (index % 6 == 0) {
            potato.hasBeenCut = true;
            CarveSnapshot carve;
            carve.Dims = IVec3(73, 53, 47);
            carve.VoxelSize = carve.VoxelSizeParam = 0.0015f;
            carve.BandClamp = 0.025f;
            // The buffer length follows from the grid, 73 x 53 x 47 = 181,843 voxels, so the
            // dimensions are set first.
            carve.Raw.assign(size_t(carve.VoxelCount()), 0);
            // Marks every 97th voxel, starting at the potato's own index so that the carvings
            // differ. The values run from 1 to 200 and never equal the zero background: potato 6
            // starts with voxel 6 = 7 and voxel 103 = 104.
            for (size_t voxel = size_t(index); voxel < carve.Raw.size(); voxel += 97)
                carve.Raw[voxel] = uint8_t(voxel % 200 + 1);
            carve.EnsureDeflated();
            potato.carve = std::move(carve);
        }
        s.potatoes.push_back(std::move(potato));
    }
    s.sacks = {{Vec3(6, 0.4f, 2), glm::identity<Quat>(), 9, -1}, {Vec3(7, 0.4f, 2), glm::identity<Quat>(), 11, -1}};
    // Pile, loose potatoes, the baked 1000 and the 9 + 11 in the sacks: 1740. Keep this sum in
    // step when one of the amounts above changes.
    s.expectedTotal = 600 + 120 + 1000 + 20;
    s.hasQuest = true;
    s.quest.objectives = {{"2:0", 14, 3}, {"2:1", 2, 0}};
    s.letters = {{"directive_01", LetterState::Read, LetterQuality::Clean, {1, 1, 0.05f, 2.5f}}};
    return s;
}

// Built on the first call and kept for the life of the process, so the benchmarks share one
// identical shift.
const SaveSnapshot& Shift() {
    static const SaveSnapshot shift = BusyShift();
    return shift;
}

const Bytes& ShiftBytes() {
    // A failed encoding leaves an empty buffer, which shows as zero in the fileBytes counter.
    static const Bytes bytes = SaveGameIO::Encode(Shift()).ValueOr({});
    return bytes;
}

void PlainWrite(benchmark::State& state) {
    TempFolder folder;
    for (auto _ : state) {
        if (!FileSystem::Disk().Write(folder / "autosave.sav", ShiftBytes()).Ok()) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations() * ShiftBytes().size()));
    state.counters["fileBytes"] = double(ShiftBytes().size());
    // Hashes the encoded bytes through a view, without copying them. The remainder keeps the
    // number below a million, so a double holds it exactly.
    state.counters["hash"] = double(
        std::hash<std::string_view>{}({reinterpret_cast<const char*>(ShiftBytes().data()), ShiftBytes().size()}) %
        1000000);
}
BENCHMARK(PlainWrite)->Name("Save/FileWrite")->Unit(benchmark::kMillisecond);

// Hands over the snapshot instead of finished bytes, so encoding is paid in each iteration.
// Throughput still counts the encoded size, which makes it comparable with the plain write.
void Commit(benchmark::State& state) {
    TempFolder folder;
    for (auto _ : state) {
        if (!SaveGameIO::Write(FileSystem::Disk(), folder / "autosave.sav", Shift()).Ok())
            state.SkipWithError("commit failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations() * ShiftBytes().size()));
}
BENCHMARK(Commit)->Name("Save/Commit")->Unit(benchmark::kMillisecond);

void Read(benchmark::State& state) {
    TempFolder folder;
    // The encoded bytes are stored once, before the loop, so the timing covers reading and
    // decoding but no writing.
    if (!FileSystem::Disk().Write(folder / "autosave.sav", ShiftBytes()).Ok()) state.SkipWithError("write failed");
    size_t potatoes = 0;
    for (auto _ : state)
        potatoes = SaveGameIO::TryRead(FileSystem::Disk(), folder / "autosave.sav").Value().potatoes.size();
    state.SetBytesProcessed(int64_t(state.iterations() * ShiftBytes().size()));
    state.counters["potatoes"] = double(potatoes);
}
BENCHMARK(Read)->Name("Save/Read")->Unit(benchmark::kMillisecond);

}  // namespace
