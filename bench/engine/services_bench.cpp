#include "engine/core/profiler.h"
#include "engine/locale/number_format.h"
#include "frame/loc.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

/// A hash of the first thousand texts of the timed sequence, made again after the timing, so that a
/// speed-up that changes the answer shows and the label does not depend on how many texts were timed.
void ReportHash(benchmark::State& state, const std::function<std::string(int)>& text) {
    size_t hash = 0;
    for (int i = 1; i <= 1000; ++i) hash ^= std::hash<std::string>{}(text(i)) + size_t(i);
    state.counters["hash"] = double(hash % 1000000);
}

void ProfileScopeCost(benchmark::State& state) {
    for (auto _ : state) {
        ProfileScope scope("Bench.Scope");
        benchmark::ClobberMemory();
    }
    Profiler::Reset();
}
BENCHMARK(ProfileScopeCost)->Name("Profiler/Scope");

void MoneyText(benchmark::State& state) {
    const auto text = [](int i) { return NumberFormat::Hundredths(123456 + int64_t(7) * i, "zh-Hans"); };
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(text(++i));
    ReportHash(state, text);
}
BENCHMARK(MoneyText)->Name("NumberFormat/Hundredths");

void PercentText(benchmark::State& state) {
    const auto text = [](int i) { return NumberFormat::Format(0.001 * i, "P0", "en"); };
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(text(++i));
    ReportHash(state, text);
}
BENCHMARK(PercentText)->Name("NumberFormat/P0");

void HudLine(benchmark::State& state) {
    Localization::Main().AddTable(StringTable("UI", "en", {{"hud.sacks", "Sacks {0}/{1}"}}));
    Localization::Main().SelectLocale("en");
    const LocalizedString sacks = Loc::UI("hud.sacks");
    const auto text = [&](int i) { return Loc::Text(sacks, {i % 20, 20}); };
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(text(++i));
    ReportHash(state, text);
    Localization::Main().Clear();
}
BENCHMARK(HudLine)->Name("Loc/TextWithArguments");

}  // namespace
