// Texts with numbered placeholders, as the text tables write them: "{0} raw", "Level {0}/{1}",
// "{1:N0} ₽". A placeholder is `{index[,width][:format]}`: the argument at `index`, padded to `width`
// characters (on the left; a negative width pads on the right), written with `format` ("N0", "P0",
// "0.0", "g", ... for numbers, "d", "t", "g" for dates) in the given locale. `{{` and `}}` are braces.
#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// One argument of a text: a number, a text, a truth value or a moment.
class FormatArg {
public:
    template <std::integral T>
    FormatArg(T value) : _value(static_cast<int64_t>(value)) {}
    FormatArg(bool value) : _value(std::string(value ? "True" : "False")) {}
    FormatArg(float value) : _value(value) {}
    FormatArg(double value) : _value(value) {}
    FormatArg(const char* text) : _value(std::string(text)) {}
    FormatArg(std::string_view text) : _value(std::string(text)) {}
    FormatArg(std::string text) : _value(std::move(text)) {}
    FormatArg(std::chrono::system_clock::time_point time) : _value(time) {}

    /// The argument written with `format` in `locale`; a text ignores the format.
    std::string Write(std::string_view format, std::string_view locale) const;

private:
    std::variant<int64_t, float, double, std::string, std::chrono::system_clock::time_point> _value;
};

namespace TextFormat {

/// `pattern` with its placeholders filled from `args`. With no arguments the pattern comes back as it
/// is, braces and all; a placeholder without an argument, or one that cannot be read, stays as written.
std::string Format(std::string_view pattern, std::span<const FormatArg> args, std::string_view locale);

}  // namespace TextFormat
