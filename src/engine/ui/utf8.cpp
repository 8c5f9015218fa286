/*
 * Converts between UTF-8 bytes and code points, with Replacement standing in for invalid values in
 * both directions. Decode takes the length and the first bits from the lead byte, gathers six bits
 * from each continuation byte, and judges the finished value last. Neither direction keeps state
 * between calls.
 */
#include "engine/ui/utf8.h"

namespace {
/// The length of a sequence from its lead byte, and the bits the lead carries; 0 for a bad lead.
int SequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) return bits = lead, 1;
    if ((lead & 0xE0) == 0xC0) return bits = lead & 0x1F, 2;
    if ((lead & 0xF0) == 0xE0) return bits = lead & 0x0F, 3;
    if ((lead & 0xF8) == 0xF0) return bits = lead & 0x07, 4;
    return 0;
}

bool IsValidScalar(char32_t code, int length) {
    // Indexed by sequence length: the least code that needs that many bytes. C0 80 decodes to 0
    // with length 2, which is below 0x80, so the overlong form is refused.
    static constexpr char32_t Smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    return code >= Smallest[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}
}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char32_t code = 0;
        const int length = SequenceLength(static_cast<unsigned char>(text[i]), code);
        int read = 1;
        for (; length > 1 && read < length && i + read < text.size(); ++read) {
            const auto next = static_cast<unsigned char>(text[i + read]);
            // The byte that breaks a sequence is not consumed and is tried next as a lead: E2 82
            // 41 gives one replacement, then "A".
            if ((next & 0xC0) != 0x80) break;
            code = (code << 6) | (next & 0x3F);
        }
        if (length == 0 || read != length || !IsValidScalar(code, length)) {
            out.push_back(Replacement);
            // At least one byte is passed, since read starts at 1, so the loop always ends.
            i += length == 0 ? 1 : read;
            continue;
        }
        out.push_back(code);
        i += length;
    }
    return out;
}

std::string Utf8::Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t code : text) {
        // This must come before the length is chosen, or a surrogate would go out as three bytes.
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = Replacement;
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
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
