/*
 * Formats a point in time as short local text through ICU, using the culture's conventions and one
 * time zone shared by all calls. A formatter is built anew for each call, so a change of zone
 * applies from the next call on.
 */
#include "engine/locale/date_format.h"

#include "engine/locale/culture.h"

#include <memory>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace {
// Empty until SetTimeZone is called, and then the formatter keeps ICU's default zone.
std::string& ZoneId() {
    static std::string id;
    return id;
}

// "d" gives the date and "t" the time; any other format gives both.
std::unique_ptr<icu::DateFormat> Formatter(std::string_view format, const icu::Locale& locale) {
    using Style = icu::DateFormat::EStyle;
    if (format == "d")
        return std::unique_ptr<icu::DateFormat>(icu::DateFormat::createDateInstance(Style::kShort, locale));
    if (format == "t")
        return std::unique_ptr<icu::DateFormat>(icu::DateFormat::createTimeInstance(Style::kShort, locale));
    return std::unique_ptr<icu::DateFormat>(
        icu::DateFormat::createDateTimeInstance(Style::kShort, Style::kShort, locale));
}
}  // namespace

namespace DateFormat {

std::string Format(std::chrono::system_clock::time_point time, std::string_view format, std::string_view locale) {
    const std::unique_ptr<icu::DateFormat> formatter = Formatter(format, icu::Locale(Culture::IdOf(locale).c_str()));
    if (!formatter) return {};
    // The formatter takes ownership of the zone, so it is not deleted here.
    if (!ZoneId().empty()) formatter->adoptTimeZone(icu::TimeZone::createTimeZone(ZoneId().c_str()));
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch());
    icu::UnicodeString text;
    // UDate counts milliseconds since the Unix epoch, so finer parts of the time are cut off.
    formatter->format(static_cast<UDate>(milliseconds.count()), text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

void SetTimeZone(std::string_view id) { ZoneId() = std::string(id); }

}  // namespace DateFormat
