// The save time as the file stores it, a date-time word: the low 62 bits count 100-nanosecond ticks
// since 0001-01-01 00:00 of the proleptic Gregorian calendar, and the top two bits 01 mark a UTC time.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace SaveTime {

/// 100-nanosecond ticks.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
/// A UTC time to the tick.
using UtcTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

/// Ticks from 0001-01-01 to 1970-01-01.
inline constexpr int64_t UnixEpochTicks = 621355968000000000;
/// The last tick of 9999-12-31, the latest time a word may hold.
inline constexpr int64_t MaxTicks = 3155378975999999999;
inline constexpr uint64_t UtcKind = uint64_t(1) << 62;

/// The word of a UTC time; times outside the years 1 to 9999 are held at the nearest end.
int64_t ToWord(UtcTime time);
/// The word of the present moment.
int64_t Now();
/// The time a word holds, whichever kind it is marked with; nothing when its ticks lie beyond 9999.
std::optional<UtcTime> FromWord(int64_t word);

}  // namespace SaveTime
