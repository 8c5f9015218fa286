/*
 * Answers questions about a control from its caption alone: its icon, its key hint, its two
 * labels, and whether it belongs to the bench or is drawn as a pill. The captions are those of
 * Controls in the header and act as keys, compared exactly and with case. Renaming one there
 * without changing it here raises no error; the control just falls back to the defaults.
 */
#include "frame/input/touch/touch_zone_table.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {
// Also holds "Look" and "Aim", which have no row in Controls.
constexpr std::pair<std::string_view, TouchGlyph> Icons[] = {{"Pour", TouchGlyph::Pour},
                                                             {"Throw", TouchGlyph::Throw},
                                                             {"Peeled", TouchGlyph::Clean},
                                                             {"Raw", TouchGlyph::Raw},
                                                             {"Menu", TouchGlyph::Menu},
                                                             {"Bucket / Hand", TouchGlyph::Bucket},
                                                             {"Journal", TouchGlyph::Journal},
                                                             {"Move", TouchGlyph::Move},
                                                             {"Attack", TouchGlyph::Hand},
                                                             {"Interact", TouchGlyph::Interact},
                                                             {"Jump", TouchGlyph::Jump},
                                                             {"Crouch", TouchGlyph::Crouch},
                                                             {"Exit", TouchGlyph::Exit},
                                                             {"Rotate", TouchGlyph::Rotate},
                                                             {"Prev knife", TouchGlyph::PreviousKnife},
                                                             {"Next knife", TouchGlyph::NextKnife},
                                                             {"Peel", TouchGlyph::Peel},
                                                             {"Look", TouchGlyph::Sight},
                                                             {"Aim", TouchGlyph::Sight}};

constexpr std::pair<std::string_view, std::string_view> Badges[] = {
    {"Menu", "ESC"},  {"Jump", "SPACE"},      {"Interact", "E"}, {"Journal", "TAB"},
    {"Move", "WASD"}, {"Bucket / Hand", "2"}, {"Crouch", "CTRL"}};

// A linear scan that returns the first match. `Value` is deduced from the fallback, so the
// fallback must have the table's value type; that is why BadgeFor passes an explicit string_view.
template <typename Table, typename Value>
Value Lookup(const Table& table, std::string_view key, Value fallback) {
    const auto* found = std::find_if(std::begin(table), std::end(table), [&](const auto& e) { return e.first == key; });
    return found == std::end(table) ? fallback : found->second;
}
}  // namespace

TouchGlyph TouchZoneTable::IconFor(std::string_view caption) { return Lookup(Icons, caption, TouchGlyph::Menu); }

std::string_view TouchZoneTable::BadgeFor(std::string_view caption) {
    return Lookup(Badges, caption, std::string_view{});
}

// Only the shown text changes; the caption stays the key for the other lookups. "Peeled" with "净薯"
// becomes "Peeled first" and "净薯优先", while the knife captions shorten in English only.
std::pair<std::string, std::string> TouchZoneTable::LabelFor(std::string_view caption, std::string_view chinese) {
    if (caption == "Peeled" || caption == "Raw")
        return {std::string(caption) + " first", std::string(chinese) + "优先"};
    if (caption == "Prev knife") return {"Prev", std::string(chinese)};
    if (caption == "Next knife") return {"Next", std::string(chinese)};
    return {std::string(caption), std::string(chinese)};
}

// The same four captions carry the Peel role in Controls. They are repeated here, so a bench
// control added there needs a place in this list too.
bool TouchZoneTable::IsWorkbench(std::string_view caption) {
    return caption == "Exit" || caption == "Rotate" || caption == "Prev knife" || caption == "Next knife";
}

// These two have the flattest regions in Controls, 0.069 of the height.
bool TouchZoneTable::IsPill(std::string_view caption) { return caption == "Menu" || caption == "Journal"; }
