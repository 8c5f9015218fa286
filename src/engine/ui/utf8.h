// Decoding of UTF-8 that never fails: every malformed, overlong, surrogate or truncated sequence becomes
// one U+FFFD replacement character, and decoding goes on after it.
#pragma once

#include <string>
#include <string_view>

namespace Utf8 {
inline constexpr char32_t Replacement = 0xFFFD;
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
}  // namespace Utf8
