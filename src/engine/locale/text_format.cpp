/*
 * Fills numbered placeholders in one pass over the pattern. Each one is read into an index, width
 * and format, its argument writes itself through the number or date formatter, and the result is
 * padded. Whatever does not read as a placeholder is copied through, so a mistake in a text shows
 * on screen instead of failing.
 */
#include "engine/locale/text_format.h"

#include "engine/locale/date_format.h"
#include "engine/locale/number_format.h"

#include <charconv>
#include <cstdlib>
#include <optional>

namespace {
/// Content decides widths; this keeps a mistyped one from asking for gigabytes.
constexpr int MaxWidth = 256;

// `format` is a view into the pattern, so a placeholder must not outlive it.
struct Placeholder {
    size_t index = 0;
    int width = 0;
    std::string_view format;
};

/// Reads `index[,width][:format]`, the inside of a placeholder.
std::optional<Placeholder> ReadPlaceholder(std::string_view inside) {
    Placeholder placeholder;
    const char* at = inside.data();
    const char* end = inside.data() + inside.size();
    auto [afterIndex, indexError] = std::from_chars(at, end, placeholder.index);
    if (indexError != std::errc()) return std::nullopt;
    at = afterIndex;
    if (at != end && *at == ',') {
        auto [afterWidth, widthError] = std::from_chars(at + 1, end, placeholder.width);
        if (widthError != std::errc() || std::abs(placeholder.width) > MaxWidth) return std::nullopt;
        at = afterWidth;
    }
    if (at != end && *at == ':') {
        // Everything after the colon is the format, further colons and commas included.
        placeholder.format = std::string_view(at + 1, size_t(end - at - 1));
        at = end;
    }
    // Leftover characters, as in "{0x}", make the whole placeholder unreadable.
    if (at != end) return std::nullopt;
    return placeholder;
}

/// Characters rather than bytes, so that Chinese text pads like English.
int CharacterCount(std::string_view text) {
    int count = 0;
    // Counts the bytes that do not continue a UTF-8 sequence: a Chinese character of three bytes
    // counts once.
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

void AppendPadded(std::string& out, const std::string& text, int width) {
    // For "42", width 5 puts three spaces before it and -5 three after; a text longer than the
    // width is not cut.
    const int padding = std::abs(width) - CharacterCount(text);
    if (width > 0 && padding > 0) out.append(size_t(padding), ' ');
    out += text;
    if (width < 0 && padding > 0) out.append(size_t(padding), ' ');
}
}  // namespace

// The variant keeps float apart from double, so that 0.1f reaches the float overload and reads
// 0.1.
std::string FormatArg::Write(std::string_view format, std::string_view locale) const {
    return std::visit(
        [&](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>)
                return value;
            else if constexpr (std::is_same_v<T, std::chrono::system_clock::time_point>)
                return DateFormat::Format(value, format, locale);
            else
                return NumberFormat::Format(value, format, locale);
        },
        _value);
}

namespace TextFormat {

std::string Format(std::string_view pattern, std::span<const FormatArg> args, std::string_view locale) {
    if (args.empty()) return std::string(pattern);
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and not the
        // argument.
        const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            ++i;
            continue;
        }
        const size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
        const auto placeholder =
            close == std::string_view::npos ? std::nullopt : ReadPlaceholder(pattern.substr(i + 1, close - i - 1));
        if (!placeholder || placeholder->index >= args.size()) {
            // Only the brace is copied and reading goes on right after it, so a later placeholder
            // is still filled.
            out += c;
            continue;
        }
        AppendPadded(out, args[placeholder->index].Write(placeholder->format, locale), placeholder->width);
        // The loop's own step then moves past the closing brace.
        i = close;
    }
    return out;
}

}  // namespace TextFormat
