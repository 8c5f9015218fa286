/*
 * Turns a format string into rules, the rules into a pair of ICU formatters, and a number into
 * text through one of the pair. The pairs are cached by locale and format, and the cache is shared
 * by all threads under a lock. Doubles and integers go to ICU as they are, while floats and
 * hundredths go as decimal digits, so that no binary rounding shows. When ICU reports an error,
 * the number comes back in a plain form that ignores the locale.
 */
#include "engine/locale/number_format.h"

#include "engine/locale/culture.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>

#include <fmt/format.h>
#include <unicode/locid.h>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>

namespace {
namespace number = icu::number;

/// A format read into the settings of a formatter.
struct FormatRules {
    // While this is set, Build ignores the digit counts and grouping. The fields are filled by
    // position in the braces below, so their order matters.
    bool general = true;
    int minFraction = 0, maxFraction = 0, minInteger = 1;
    bool grouping = false, percent = false;
};

/// The digits after a format letter, as in "N2"; `fallback` when there are none.
std::optional<int> PrecisionOf(std::string_view digits, int fallback) {
    if (digits.empty()) return fallback;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole rest must be a number of at most 99: "N2x" and "N100" give nothing, and Parse then
    // falls back to the general form.
    if (error != std::errc() || end != digits.data() + digits.size() || value > 99) return std::nullopt;
    return value;
}

// Counts the symbols on each side of the point: "#,##0.0#" gives grouping, at least one whole
// digit, and one to two decimals.
FormatRules ParseCustom(std::string_view pattern) {
    // No whole digit is required until a `0` asks for one, unlike in the default rules.
    FormatRules rules{false, 0, 0, 0};
    bool fraction = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '0') {
            (fraction ? rules.minFraction : rules.minInteger) += 1;
            rules.maxFraction += fraction ? 1 : 0;
        } else if (c == '#') {
            // Before the point a `#` changes nothing, since whole digits are never cut off.
            rules.maxFraction += fraction ? 1 : 0;
        } else if (c == ',' && !fraction) {
            rules.grouping = true;
        } else if (c == '.' && !fraction) {
            fraction = true;
        } else if (c == '%' && i + 1 == pattern.size()) {
            rules.percent = true;
        } else {
            // A second point, a comma among the decimals, a `%` before the end or any other
            // character drops the whole pattern for the general form.
            return FormatRules{};
        }
    }
    return rules;
}

FormatRules Parse(std::string_view format) {
    if (format.empty()) return FormatRules{};
    // The cast matters: std::isalpha is undefined for negative values, which bytes beyond ASCII
    // can have as char.
    if (!std::isalpha(static_cast<unsigned char>(format[0]))) return ParseCustom(format);
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    // A bare "N", "P" or "F" means two decimals and a bare "D" at least one digit. For "D" the
    // number is a minimum of whole digits, so "D5" writes 42 as 00042.
    const std::optional<int> digits = PrecisionOf(format.substr(1), letter == 'D' ? 1 : 2);
    if (!digits) return FormatRules{};
    switch (letter) {
        case 'N': return FormatRules{false, *digits, *digits, 1, true};
        case 'P': return FormatRules{false, *digits, *digits, 1, true, true};
        case 'F': return FormatRules{false, *digits, *digits, 1, false};
        case 'D': return FormatRules{false, 0, 0, *digits, false};
        default: return FormatRules{};
    }
}

struct Formatters {
    number::LocalizedNumberFormatter plain;
    number::LocalizedNumberFormatter scientific;  ///< For general numbers too large or small for plain digits.
};

Formatters Build(std::string_view format, std::string_view locale) {
    const FormatRules rules = Parse(format);
    // With "N0", 2.5 gives 2 and 3.5 gives 4.
    auto with = number::NumberFormatter::with().roundingMode(UNUM_ROUND_HALFEVEN);
    if (rules.general) {
        with = with.precision(number::Precision::unlimited()).grouping(UNUM_GROUPING_OFF);
    } else {
        with = with.precision(number::Precision::minMaxFraction(rules.minFraction, rules.maxFraction))
                   .integerWidth(number::IntegerWidth::zeroFillTo(rules.minInteger))
                   .grouping(rules.grouping ? UNUM_GROUPING_ON_ALIGNED : UNUM_GROUPING_OFF);
    }
    // The percent unit only adds the sign; the scale multiplies by 100, so that 0.5 reads as 50.
    if (rules.percent) with = with.unit(icu::MeasureUnit::getPercent()).scale(number::Scale::powerOfTen(2));
    const icu::Locale culture = icu::Locale(Culture::IdOf(locale).c_str());
    // Exponents carry a sign and at least two digits, as in 1E+15 and 1.5E-07 in English.
    const auto scientific =
        number::Notation::scientific().withMinExponentDigits(2).withExponentSignDisplay(UNUM_SIGN_ALWAYS);
    return {with.locale(culture), with.notation(scientific).locale(culture)};
}

/// Built once for each locale and format; ICU formatters are costly to make and cheap to use.
const Formatters& FormattersFor(std::string_view format, std::string_view locale) {
    // Held while building too, so that a pair is built once even when two threads ask for it
    // together. The reference stays good after the lock is released, because map entries do not
    // move and none is erased.
    static std::mutex lock;
    static std::map<std::string, Formatters, std::less<>> cache;
    const std::string key = fmt::format("{}|{}", locale, format);
    const std::lock_guard guard(lock);
    auto found = cache.find(key);
    if (found == cache.end()) found = cache.emplace(key, Build(format, locale)).first;
    return found->second;
}

// Gives an empty text on failure, so callers check `status` before using the result.
std::string Text(const number::FormattedNumber& formatted, UErrorCode& status) {
    std::string text;
    const icu::UnicodeString unicode = formatted.toString(status);
    if (U_SUCCESS(status)) unicode.toUTF8String(text);
    return text;
}

/// General numbers use exponents past these magnitudes, as the usual shortest forms do.
bool WantsExponent(std::string_view format, double value) {
    const double magnitude = std::fabs(value);
    // Zero would pass the test for small values, so it is excluded by name. 1e15 gets an exponent,
    // while 999999999999999 stays plain.
    return Parse(format).general && std::isfinite(value) && magnitude != 0 && (magnitude >= 1e15 || magnitude < 1e-5);
}

std::string FormatDecimal(std::string_view decimal, bool exponent, std::string_view format, std::string_view locale) {
    const Formatters& formatters = FormattersFor(format, locale);
    UErrorCode status = U_ZERO_ERROR;
    const icu::StringPiece digits(decimal.data(), int32_t(decimal.size()));
    std::string text =
        Text((exponent ? formatters.scientific : formatters.plain).formatDecimal(digits, status), status);
    return U_SUCCESS(status) ? text : std::string(decimal);
}
}  // namespace

namespace NumberFormat {

std::string Format(double value, std::string_view format, std::string_view locale) {
    const Formatters& formatters = FormattersFor(format, locale);
    UErrorCode status = U_ZERO_ERROR;
    const auto& formatter = WantsExponent(format, value) ? formatters.scientific : formatters.plain;
    std::string text = Text(formatter.formatDouble(value, status), status);
    return U_SUCCESS(status) ? text : fmt::format("{}", value);
}

std::string Format(float value, std::string_view format, std::string_view locale) {
    // Infinities and NaN have no decimal digits to hand over, so the double overload writes them.
    if (!std::isfinite(value)) return Format(static_cast<double>(value), format, locale);
    char digits[64];
    // Gives the fewest digits that read back as the same float, without an exponent. The smallest
    // floats need the most room, about 50 characters, so the buffer holds them all.
    const char* end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed).ptr;
    return FormatDecimal(std::string_view(digits, size_t(end - digits)), WantsExponent(format, value), format, locale);
}

std::string Format(int64_t value, std::string_view format, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    // Integers use the plain formatter at any size, so they keep all their digits even in the
    // general form.
    std::string text = Text(FormattersFor(format, locale).plain.formatInt(value, status), status);
    return U_SUCCESS(status) ? text : fmt::format("{}", value);
}

std::string Hundredths(int64_t hundredths, std::string_view locale) {
    // The magnitude in unsigned arithmetic, which holds that of the smallest value too.
    const uint64_t magnitude = hundredths < 0 ? uint64_t{0} - static_cast<uint64_t>(hundredths) : uint64_t(hundredths);
    // The sign is written apart from the digits: -5 gives "-0.05", where dividing the signed value
    // would give 0 and lose it.
    const std::string decimal = fmt::format("{}{}.{:02}", hundredths < 0 ? "-" : "", magnitude / 100, magnitude % 100);
    return FormatDecimal(decimal, false, "N2", locale);
}

}  // namespace NumberFormat
