// UTF-8 that never fails to read: each maximal ill-formed part of a sequence (a stray byte, an overlong
// form, a surrogate half, a sequence cut short) becomes one U+FFFD replacement character, and reading
// goes on after it. The same rule serves text shown on screen and strings read back from save files.
#pragma once

#include <string>
#include <string_view>

namespace Utf8 {
inline constexpr char32_t Replacement = 0xFFFD;
std::u32string Decode(std::string_view text);
/// Code points that UTF-8 cannot carry (surrogates, beyond U+10FFFF) are written as the replacement.
std::string Encode(std::u32string_view text);
/// `text` with each ill-formed part replaced, well-formed bytes kept as they are; `repaired` is set when
/// anything was replaced.
std::string Repair(std::string_view text, bool& repaired);
}  // namespace Utf8
