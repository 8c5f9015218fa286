/*
 * Turns marked-up text into plain characters, each with an index into a table of styles. Parse
 * walks the source once; at a '<' it has ReadTag split the tag and Parser apply it, and whatever
 * is not a valid tag is kept as text. Parser holds a stack of complete styles whose top applies to
 * the next character.
 */
#include "engine/ui/rich_text.h"

#include "engine/core/utf8.h"

#include <charconv>

namespace {
struct Tag {
    std::string name;   ///< Lower case, with a leading '/' for a closing tag.
    std::string value;  ///< After '=', quotes removed; for sprite, the name attribute.
};

std::string Unquote(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

/// Reads the tag that starts at `at` ('<'); its length, or 0 when no '>' closes it soon enough.
size_t ReadTag(const std::u32string& source, size_t at, Tag& tag) {
    const size_t close = source.find(U'>', at + 1);
    // Limits how far a stray '<' can reach: at most 63 characters may stand between the brackets.
    if (close == std::u32string::npos || close - at > 64) return 0;
    const std::string inner = Utf8::Encode(std::u32string_view(source).substr(at + 1, close - at - 1));
    const size_t equals = inner.find('=');
    // The name ends at the first '=' or space, whichever comes first; with neither, both searches
    // give npos and the whole tag is the name.
    std::string name = inner.substr(0, std::min(equals, inner.find(' ')));
    // The cast is needed because tolower is undefined for negative values, which bytes of
    // non-ASCII letters can be where char is signed.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    tag.name = name;
    tag.value = equals == std::string::npos ? "" : Unquote(inner.substr(equals + 1));
    // Looks for the attribute itself, so that "sprite x=1 name=ok" yields "ok"; the short form
    // "sprite=ok" keeps the value found above.
    if (name == "sprite" && inner.find("name=") != std::string::npos) {
        tag.value = Unquote(inner.substr(inner.find("name=") + 5));
    }
    // Counted in source characters, both brackets included, and not in the encoded bytes of the
    // inner text.
    return close - at + 1;
}

std::optional<Color> ParseColor(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    // The parser stops quietly at the first character that is not a hex digit, so the end must be
    // checked as well to reject "#12345G".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Six digits are shifted up and given full alpha, so both forms unpack alike: "#FF8000"
    // becomes FF8000FF.
    if (text.size() == 7) value = (value << 8) | 0xFF;
    return Color{float((value >> 24) & 0xFF) / 255, float((value >> 16) & 0xFF) / 255, float((value >> 8) & 0xFF) / 255,
                 float(value & 0xFF) / 255};
}

/// "#99": an opacity in two hex digits.
std::optional<float> ParseOpacity(const std::string& text) {
    if (text.size() != 3 || text[0] != '#') return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // "#99" is 153, so the opacity is 0.6.
    return float(value) / 255;
}

std::optional<float> ParseSize(const std::string& text, float fontSize) {
    if (text.empty()) return std::nullopt;
    const bool percent = text.back() == '%';
    float value = 0;
    const char* last = text.data() + text.size() - (percent ? 1 : 0);
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || end != last || value <= 0) return std::nullopt;
    // Both forms become a factor of the base font size, not of an enclosing size tag: at a font
    // size of 24, "36" and "150%" each give 1.5.
    return percent ? value / 100 : value / std::max(fontSize, 1.0f);
}

class Parser {
public:
    Parser(RichText& out, bool bold, float fontSize) : _out(out), _fontSize(fontSize) {
        // The base style is never popped, so the stack always has a top to read.
        _stack.push_back({bold, std::nullopt, 1});
    }

    /// Applies a known tag; false leaves it to be shown as text.
    bool Apply(const Tag& tag) {
        // Starts from a copy of the current style, so nested tags inherit everything they don't
        // set. The copy is pushed only after its value has parsed; a bad value leaves the stack as
        // it was.
        TextStyle style = _stack.back();
        if (tag.name == "b" && tag.value.empty()) {
            style.bold = true;
        } else if (tag.name == "color") {
            const auto color = ParseColor(tag.value);
            if (!color) return false;
            style.color = color;
        } else if (tag.name == "alpha") {
            const auto opacity = ParseOpacity(tag.value);
            if (!opacity) return false;
            style.alpha = *opacity;
        } else if (tag.name == "size") {
            const auto scale = ParseSize(tag.value, _fontSize);
            if (!scale) return false;
            style.sizeScale = *scale;
        } else if (tag.name == "/b" || tag.name == "/color" || tag.name == "/size" || tag.name == "/alpha") {
            // Removes the latest style pushed. A closing tag with nothing open is swallowed
            // without effect.
            if (_stack.size() > 1) _stack.pop_back();
            return true;
        } else if (tag.name == "br") {
            Put(U'\n');
            return true;
        } else if (tag.name == "sprite" && !tag.value.empty()) {
            // The name is added together with its mark in the text, so the two stay in the same
            // order.
            _out.sprites.push_back(tag.value);
            Put(RichText::SpriteMark);
            return true;
        } else {
            return false;
        }
        _stack.push_back(style);
        return true;
    }

    void Put(char32_t code) {
        // Equal styles share one entry, so returning to an earlier style reuses its index. Text
        // and styleOf grow together and keep the same length.
        const TextStyle& style = _stack.back();
        size_t index = 0;
        while (index < _out.styles.size() && !(_out.styles[index] == style)) ++index;
        if (index == _out.styles.size()) _out.styles.push_back(style);
        _out.text.push_back(code);
        _out.styleOf.push_back(static_cast<uint16_t>(index));
    }

private:
    RichText& _out;
    float _fontSize;
    std::vector<TextStyle> _stack;
};
}  // namespace

RichText RichText::Parse(const std::u32string& source, bool markup, bool bold, float fontSize) {
    RichText out;
    Parser parser(out, bold, fontSize);
    for (size_t i = 0; i < source.size();) {
        Tag tag;
        if (markup && source[i] == U'<') {
            const size_t length = ReadTag(source, i, tag);
            if (length > 0 && parser.Apply(tag)) {
                i += length;
                continue;
            }
        }
        // A rejected tag gives up only its '<', and reading resumes at the next character: in
        // "<<b>" the first '<' is shown and "<b>" still takes effect.
        parser.Put(source[i]);
        ++i;
    }
    return out;
}
