#include "engine/core/profiler.h"
#include "engine/locale/number_format.h"
#include "frame/loc.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

/// A hash of every text made, so that a speed-up that changes the answer shows.
void ReportHash(benchmark::State& state, size_t hash) { state.counters["hash"] = double(hash % 1000000); }

void ProfileScopeCost(benchmark::State& state) {
    for (auto _ : state) {
        ProfileScope scope("Bench.Scope");
        benchmark::ClobberMemory();
    }
    Profiler::Reset();
}
BENCHMARK(ProfileScopeCost)->Name("Profiler/Scope");

void MoneyText(benchmark::State& state) {
    size_t hash = 0;
    int64_t amount = 123456;
    for (auto _ : state) hash ^= std::hash<std::string>{}(NumberFormat::Hundredths(amount += 7, "zh-Hans"));
    ReportHash(state, hash);
}
BENCHMARK(MoneyText)->Name("NumberFormat/Hundredths");

void PercentText(benchmark::State& state) {
    size_t hash = 0;
    double share = 0;
    for (auto _ : state) hash ^= std::hash<std::string>{}(NumberFormat::Format(share += 0.001, "P0", "en"));
    ReportHash(state, hash);
}
BENCHMARK(PercentText)->Name("NumberFormat/P0");

void HudLine(benchmark::State& state) {
    Localization::Main().AddTable(StringTable("UI", "en", {{"hud.sacks", "Sacks {0}/{1}"}}));
    Localization::Main().SelectLocale("en");
    const LocalizedString sacks = Loc::UI("hud.sacks");
    size_t hash = 0;
    int live = 0;
    for (auto _ : state) hash ^= std::hash<std::string>{}(Loc::Text(sacks, {++live % 20, 20}));
    ReportHash(state, hash);
    Localization::Main().Clear();
}
BENCHMARK(HudLine)->Name("Loc/TextWithArguments");

}  // namespace
