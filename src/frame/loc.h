// The game's way to its texts: references to entries of the "UI" and "Subtitles" tables, and the
// text of a reference or key in the selected language, with an empty or a given fallback text where
// an entry is missing. It keeps no state of its own.
#pragma once

#include "engine/locale/localized_string.h"
#include "engine/locale/text_format.h"

#include <string>
#include <string_view>
#include <vector>

class Loc {
public:
    static constexpr std::string_view UITable = "UI";
    static constexpr std::string_view SubtitleTable = "Subtitles";

    /// A new reference to entry `key` of the "UI" table; nothing is looked up yet.
    static LocalizedString UI(std::string_view key);
    /// The same for the "Subtitles" table.
    static LocalizedString Subtitle(std::string_view key);

    /// The reference's text in the selected language; the empty text for an empty reference. A missing
    /// entry also gives the empty text, with a warning the first time.
    static std::string Text(const LocalizedString& reference);
    /// The same, formatted with `args`.
    static std::string Text(const LocalizedString& reference, const std::vector<FormatArg>& args);

    /// Entry `key` of the "UI" table of the selected language as written (its placeholders unfilled),
    /// or `fallback` when there is no such table or entry, or the entry is empty.
    static std::string Named(std::string_view key, std::string_view fallback);
};
