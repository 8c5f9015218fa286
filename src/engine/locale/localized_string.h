// A reference to one entry of one text table, kept by whatever shows a text and resolved in the
// selected language each time it is read, so that a change of language needs no rebuilding. Content
// writes it as { "table": "UI", "key": "hud.sacks" }.
#pragma once

#include "engine/locale/localization.h"
#include "engine/locale/text_format.h"
#include "engine/scene/authored.h"

#include <optional>
#include <span>
#include <string>

struct LocalizedString {
    std::string table;
    std::string key;
    RECORD(LocalizedString, table, key)

    /// Empty when the table or the key is not set; an empty reference names no text.
    bool IsEmpty() const { return table.empty() || key.empty(); }

    /// The entry's text in the selected locale of `from`, formatted with `args` in its culture when
    /// there are some; nothing when the reference is empty or the table or the entry is missing.
    std::optional<std::string> Resolve(std::span<const FormatArg> args = {},
                                       const Localization& from = Localization::Main()) const;

    friend bool operator==(const LocalizedString&, const LocalizedString&) = default;
};
