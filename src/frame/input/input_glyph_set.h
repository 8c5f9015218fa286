// The icons and texts that prompts show for binding display strings, per control scheme.
#pragma once

#include "engine/scene/authored.h"

#include <string>
#include <string_view>
#include <vector>

class InputGlyphSet {
public:
    struct Entry {
        std::string scheme;        ///< A binding group ("Gamepad"); empty: any scheme.
        std::string key;           ///< A binding's display string ("E", "A"); compared ignoring case.
        std::string sprite;        ///< The icon's name in the glyph atlas; empty: the prompt shows text.
        std::string overrideText;  ///< Shown in place of the key when set ("LMB" for "Left Button").
        RECORD(Entry, scheme, key, sprite, overrideText)
    };

    std::vector<Entry> entries;
    RECORD(InputGlyphSet, entries)

    /// The first entry for `key` under `scheme` (ignoring case), else the first for `key` under any
    /// scheme; null for an empty key.
    const Entry* Find(std::string_view scheme, std::string_view key) const;

    /// Lets content name a glyph set by the path of its file.
    static void RegisterLoader();
};
