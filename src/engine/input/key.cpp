/*
 * Gives each key its path name and its display name by using the enum value as an index into a
 * constant table. Table and enum must therefore change together: a row inserted in only one of
 * them shifts the names of all later keys. Too many rows fail to compile, but missing ones leave
 * empty names at the end.
 */
#include "engine/input/key.h"

#include <array>

namespace {
struct KeyNames {
    std::string_view name, display;
};

// In the order of `Key`.
constexpr std::array<KeyNames, KeyCount> Names = {{
    {"a", "A"},
    {"b", "B"},
    {"c", "C"},
    {"d", "D"},
    {"e", "E"},
    {"f", "F"},
    {"g", "G"},
    {"h", "H"},
    {"i", "I"},
    {"j", "J"},
    {"k", "K"},
    {"l", "L"},
    {"m", "M"},
    {"n", "N"},
    {"o", "O"},
    {"p", "P"},
    {"q", "Q"},
    {"r", "R"},
    {"s", "S"},
    {"t", "T"},
    {"u", "U"},
    {"v", "V"},
    {"w", "W"},
    {"x", "X"},
    {"y", "Y"},
    {"z", "Z"},
    {"0", "0"},
    {"1", "1"},
    {"2", "2"},
    {"3", "3"},
    {"4", "4"},
    {"5", "5"},
    {"6", "6"},
    {"7", "7"},
    {"8", "8"},
    {"9", "9"},
    {"space", "Space"},
    {"enter", "Enter"},
    {"escape", "Escape"},
    {"tab", "Tab"},
    {"backspace", "Backspace"},
    {"delete", "Delete"},
    {"leftShift", "Left Shift"},
    {"rightShift", "Right Shift"},
    {"leftCtrl", "Left Ctrl"},
    {"rightCtrl", "Right Ctrl"},
    {"leftAlt", "Left Alt"},
    {"rightAlt", "Right Alt"},
    {"upArrow", "Up Arrow"},
    {"downArrow", "Down Arrow"},
    {"leftArrow", "Left Arrow"},
    {"rightArrow", "Right Arrow"},
    {"f1", "F1"},
    {"f2", "F2"},
    {"f3", "F3"},
    {"f4", "F4"},
    {"f5", "F5"},
    {"f6", "F6"},
    {"f7", "F7"},
    {"f8", "F8"},
    {"f9", "F9"},
    {"f10", "F10"},
    {"f11", "F11"},
    {"f12", "F12"},
}};
}  // namespace

// Key::Digit0 has the value 26, after the 26 letters, and so reads the row of "0". Key::Count is
// no valid argument, as it lies one past the last row.
std::string_view KeyName(Key key) { return Names[static_cast<size_t>(key)].name; }
std::string_view KeyDisplayName(Key key) { return Names[static_cast<size_t>(key)].display; }
