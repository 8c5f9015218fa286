/*
 * Measures how long named scopes take and adds the times up per name. A ProfileScope finds its
 * slot when built and adds its elapsed time when destroyed; EndFrame then publishes the running
 * figures as those of the last frame and starts new ones. Samples and Report read the published
 * figures and the totals. All of it shares one registry without locks, so it has to be used from
 * one thread.
 */
#include "engine/core/profiler.h"

#include <cstring>
#include <unordered_map>

#include <fmt/format.h>

namespace {
// The sample holds the last finished frame and the totals; the other two fields gather the current
// frame until EndFrame moves them over.
struct Slot {
    Profiler::Sample sample;
    uint64_t currentCount = 0;  ///< Of the frame under way.
    int64_t currentNanoseconds = 0;
};

struct Registry {
    std::vector<Slot> slots;
    // Spares the text comparison once an address has been seen. Pointers are stored, not copies,
    // so names must live as long as the registry, as string literals do.
    std::unordered_map<const char*, size_t> byAddress;
    uint64_t frames = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

/// The same text at two addresses is one name.
size_t SlotOf(const char* name) {
    Registry& registry = TheRegistry();
    if (const auto known = registry.byAddress.find(name); known != registry.byAddress.end()) return known->second;
    size_t slot = 0;
    while (slot < registry.slots.size() && std::strcmp(registry.slots[slot].sample.name, name) != 0) ++slot;
    // Slots are only ever appended, so an index stays valid for good.
    if (slot == registry.slots.size()) registry.slots.push_back({Profiler::Sample{name}});
    registry.byAddress.emplace(name, slot);
    return slot;
}

double Milliseconds(int64_t nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; }
}  // namespace

ProfileScope::ProfileScope(const char* name) : _slot(SlotOf(name)), _start(std::chrono::steady_clock::now()) {}

ProfileScope::~ProfileScope() {
    const int64_t elapsed =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - _start).count();
    // Looked up by index because a scope opened inside this one may have grown the vector and
    // moved its slots. The outer scope's time includes the inner one's.
    Slot& slot = TheRegistry().slots[_slot];
    ++slot.currentCount;
    slot.currentNanoseconds += elapsed;
    ++slot.sample.totalCount;
    slot.sample.totalNanoseconds += elapsed;
}

namespace Profiler {

void EndFrame() {
    Registry& registry = TheRegistry();
    for (Slot& slot : registry.slots) {
        // Takes the figure and zeroes it for the next frame. A scope still open at this point
        // counts wholly in the frame where it ends.
        slot.sample.frameCount = std::exchange(slot.currentCount, 0);
        slot.sample.frameNanoseconds = std::exchange(slot.currentNanoseconds, 0);
    }
    ++registry.frames;
}

uint64_t FrameCount() { return TheRegistry().frames; }

std::vector<Sample> Samples() {
    std::vector<Sample> samples;
    for (const Slot& slot : TheRegistry().slots) samples.push_back(slot.sample);
    return samples;
}

std::string Report() {
    const uint64_t frames = FrameCount();
    std::string report;
    for (const Sample& sample : Samples()) {
        // 30,000,000 ns over 10 frames gives 3.000 ms a frame. Before the first EndFrame there is
        // nothing to divide by, so the mean is 0.
        const double mean = frames == 0 ? 0.0 : Milliseconds(sample.totalNanoseconds) / static_cast<double>(frames);
        report += fmt::format("{}: {} in {:.3f} ms; {:.3f} ms a frame\n", sample.name, sample.frameCount,
                              Milliseconds(sample.frameNanoseconds), mean);
    }
    return report;
}

void Reset() {
    Registry& registry = TheRegistry();
    // Clears the figures but keeps slots and names, since the address map and open scopes still
    // hold their indices.
    for (Slot& slot : registry.slots) slot = Slot{Sample{slot.sample.name}};
    registry.frames = 0;
}

}  // namespace Profiler
