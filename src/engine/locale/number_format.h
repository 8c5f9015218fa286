// Numbers written the way a language writes them, through the formats that content and texts name:
// "N0" and "N2" (grouped, fixed decimals), "P0" (a percentage: 0.5 is "50%" in English), "F1" (fixed,
// not grouped), "D" (whole digits), "G" or "g" (the shortest form that reads back as the same number),
// and custom patterns of `0`, `#`, `,`, `.` and `%` such as "0.0". Any other format gives the general
// form. `locale` is a code such as "en" or "zh-Hans"; empty means the invariant culture. Halves round to
// the even neighbour.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace NumberFormat {

std::string Format(double value, std::string_view format, std::string_view locale);
/// A float is written from its own shortest form: 0.1f reads "0.1", not the digits of its double.
std::string Format(float value, std::string_view format, std::string_view locale);
std::string Format(int64_t value, std::string_view format, std::string_view locale);
template <std::integral T>
requires(!std::same_as<T, int64_t> && !std::same_as<T, bool>) std::string
    Format(T value, std::string_view format, std::string_view locale) {
    return Format(static_cast<int64_t>(value), format, locale);
}

/// A count of hundredths, exactly, grouped and with two decimals: 123456 reads "1,234.56" and -250
/// reads "-2.50" in English. Exact over the whole range, the smallest value included.
std::string Hundredths(int64_t hundredths, std::string_view locale);

}  // namespace NumberFormat
