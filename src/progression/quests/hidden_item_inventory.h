// The hidden items a shift has found, counted by item id. Nothing plants or collects items yet, so
// every count reads 0; quest objectives and saves read it as it stands.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/locale/localized_string.h"
#include "engine/scene/authored.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "progression/story/data_only/story_choice_definition.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// One kind of item that a potato may hide (content/items/NAME.json).
struct HiddenItemDefinition {
    std::string id;  ///< What the inventory counts by; it never changes once shipped.
    std::string displayName;
    std::string description;
    AssetRef<Template> prefab;  ///< Empty: a placeholder cube tinted with `color`.
    Color color{1, 1, 1, 1};
    bool overrideGlowColor = false;
    Color glowColor{1, 1, 1, 1};
    float glowStrength = 1;
    AssetRef<Sprite> icon;                   ///< Empty: a plain square tinted with `color`.
    float sizeFraction = 0;                  ///< Longest side over the potato's thinnest half-extent.
    float offsetFraction = 0;                ///< 0 the centre, 1 touching the skin.
    int32_t setSize = 0;                     ///< Pieces of a set; 0 a single item.
    AssetRef<StoryChoiceDefinition> choice;  ///< Put to the player once the item is in hand; nothing asks it yet.
    LocalizedString noteText;
    bool overrideInkColor = false;
    Color inkColor{0, 0, 0, 1};
    std::vector<LocalizedString> pathNoteTexts;  ///< One for each son's fate, for the last note.
    LocalizedString pleaPrefix, blackmailPrefix, blackmailText, blackmailOwnText;
    RECORD(HiddenItemDefinition, id, displayName, description, prefab, color, overrideGlowColor, glowColor,
           glowStrength, icon, sizeFraction, offsetFraction, setSize, choice, noteText, overrideInkColor, inkColor,
           pathNoteTexts, pleaPrefix, blackmailPrefix, blackmailText, blackmailOwnText)
};

/// The saved form of one inventory entry.
struct HiddenItemRecord {
    std::string id;
    int32_t count = 0;
    friend bool operator==(const HiddenItemRecord&, const HiddenItemRecord&) = default;
};

class HiddenItemInventory {
public:
    /// 0 for an empty id and for one never found.
    static int32_t Count(std::string_view id);
    /// Raised with the item and its new total when one is found.
    static Event<const HiddenItemDefinition&, int32_t>& Added() { return s_added; }

private:
    static inline std::map<std::string, int32_t, std::less<>> s_counts;
    static inline Event<const HiddenItemDefinition&, int32_t> s_added;
};
