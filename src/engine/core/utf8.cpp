/*
 * Reads and writes UTF-8 byte by byte. `Decode` and `Repair` both step through the text with
 * `SequenceLength`, so they agree on where each ill-formed part ends. It returns at least 1 for
 * any byte, which keeps both loops moving. `Encode` treats each code point on its own.
 */
#include "engine/core/utf8.h"

#include <cstdint>

namespace {

constexpr std::string_view ReplacementBytes = "\xEF\xBF\xBD";

/// The byte count of the sequence that `lead` starts and the range its second byte must lie in; 0 for
/// a byte that starts no sequence. The ranges leave out overlong forms, surrogates and what lies beyond
/// U+10FFFF.
struct SequenceStart {
    int length = 0;
    // The defaults admit any continuation byte; `StartOf` narrows them for the leads E0, ED, F0
    // and F4.
    uint8_t low = 0x80, high = 0xBF;
};

SequenceStart StartOf(uint8_t lead) {
    if (lead < 0x80) return {1};
    // C0 and C1 are left out because they could only start overlong forms of ASCII; they end as
    // length 0, like a stray continuation byte.
    if (lead >= 0xC2 && lead <= 0xDF) return {2};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    // ED also lies in the range E1 to EF tested next, so it must come first. Its lower limit for
    // the second byte keeps surrogates out: ED A0 80 would be U+D800.
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {3};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {4};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {};
}

/// How many bytes from `at` form a well-formed sequence (`complete`), or the length of its broken start.
size_t SequenceLength(std::string_view text, size_t at, bool& complete) {
    const SequenceStart start = StartOf(static_cast<uint8_t>(text[at]));
    complete = false;
    if (start.length == 0) return 1;
    for (int index = 1; index < start.length; ++index) {
        // A broken sequence counts only the bytes that fitted, and the one that did not is read
        // afresh as a possible start. E2 82 41 gives 2 here, and 41 is then read as the letter A.
        if (at + index >= text.size()) return index;
        const auto byte = static_cast<uint8_t>(text[at + index]);
        const uint8_t low = index == 1 ? start.low : 0x80, high = index == 1 ? start.high : 0xBF;
        if (byte < low || byte > high) return index;
    }
    complete = true;
    return start.length;
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        bool complete = false;
        const size_t length = SequenceLength(text, at, complete);
        if (!complete) {
            out.push_back(Replacement);
        } else {
            const auto lead = static_cast<uint8_t>(text[at]);
            // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
            // for four. C3 A9 starts with 3, and 3 << 6 | 0x29 gives U+00E9.
            char32_t code = length == 1 ? lead : lead & (0x7F >> length);
            for (size_t index = 1; index < length; ++index) code = (code << 6) | (text[at + index] & 0x3F);
            out.push_back(code);
        }
        at += length;
    }
    return out;
}

std::string Utf8::Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t code : text) {
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = Replacement;
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            // Three bytes carry 4 + 6 + 6 bits: U+20AC becomes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

// `repaired` is set but not cleared here, so one flag can gather the outcome of several calls; the
// caller must start it at false.
std::string Utf8::Repair(std::string_view text, bool& repaired) {
    std::string out;
    // A guess only: a single bad byte grows to a three-byte replacement, and the string then grows
    // past this.
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        bool complete = false;
        const size_t length = SequenceLength(text, at, complete);
        if (complete) {
            out.append(text.substr(at, length));
        } else {
            out.append(ReplacementBytes);
            repaired = true;
        }
        at += length;
    }
    return out;
}
