// Dates and times written the way a language writes them: "d" is the short date, "t" the short time
// and "g" (and any other format) the short date with the short time, for a locale code such as "en" or
// "zh-Hans" (empty: the invariant culture). Times are shown in the machine's time zone unless told
// otherwise.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace DateFormat {

std::string Format(std::chrono::system_clock::time_point time, std::string_view format, std::string_view locale);

/// The zone that times are shown in, by its id ("UTC", "Europe/Moscow"); empty for the machine's own.
void SetTimeZone(std::string_view id);

}  // namespace DateFormat
