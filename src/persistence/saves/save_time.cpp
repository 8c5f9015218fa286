/*
 * Converts between system-clock times and the 64-bit word that a save stores: the kind bits are
 * set on writing and masked off on reading.
 */
#include "persistence/saves/save_time.h"

namespace SaveTime {

namespace {
constexpr uint64_t TicksMask = (uint64_t(1) << 62) - 1;
}

int64_t ToWord(UtcTime time) {
    const int64_t sinceUnix = time.time_since_epoch().count();
    // The bounds are compared before the epoch offset is added, so the sum cannot overflow for an
    // extreme time.
    const int64_t ticks = sinceUnix < -UnixEpochTicks             ? 0
                          : sinceUnix > MaxTicks - UnixEpochTicks ? MaxTicks
                                                                  : sinceUnix + UnixEpochTicks;
    return static_cast<int64_t>(UtcKind | static_cast<uint64_t>(ticks));
}

int64_t Now() { return ToWord(std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now())); }

std::optional<UtcTime> FromWord(int64_t word) {
    const int64_t ticks = static_cast<int64_t>(static_cast<uint64_t>(word) & TicksMask);
    if (ticks > MaxTicks) return std::nullopt;
    return UtcTime(Ticks(ticks - UnixEpochTicks));
}

}  // namespace SaveTime
