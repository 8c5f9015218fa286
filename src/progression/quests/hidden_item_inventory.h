// The hidden items a shift has found, counted by item id. Nothing plants or collects items yet, so
// every count reads 0; quest objectives and saves read it as it stands.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/authored.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// One kind of item that a potato may hide (content/items/NAME.json).
struct HiddenItemDefinition {
    std::string id;  ///< What the inventory counts by; it never changes once shipped.
    std::string displayName;
    std::string description;
    Color color{1, 1, 1, 1};
    bool overrideGlowColor = false;
    Color glowColor{1, 1, 1, 1};
    float glowStrength = 1;
    float sizeFraction = 0;    ///< Longest side over the potato's thinnest half-extent.
    float offsetFraction = 0;  ///< 0 the centre, 1 touching the skin.
    int32_t setSize = 0;       ///< Pieces of a set; 0 a single item.
    RECORD(HiddenItemDefinition, id, displayName, description, color, overrideGlowColor, glowColor, glowStrength,
           sizeFraction, offsetFraction, setSize)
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
