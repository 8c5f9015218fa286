// The actions of the gameplay map that the input reader resolves, with their names and whether the
// map must have them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

enum class PlayerAction : uint8_t {
    Move,
    Look,
    Sprint,
    Crouch,
    Jump,
    Interact,
    Menu,
    Attack,
    PeelRotate,
    PeelAutoRotate,
    Tool1,
    Tool2,
    Tool3,
    Journal,
    PeelAutoHold,
    AutoPeel,
    Tool4,
    ToolPrev,
    ToolNext,
    PeelExit,
    PeelKnifePrev,
    PeelKnifeNext,
    HandDropPeeled,
    HandDropUnpeeled,
    PeelZoomIn,
    PeelZoomOut,
    Smoke,
    Package,
    Count
};

inline constexpr size_t PlayerActionCount = static_cast<size_t>(PlayerAction::Count);
/// The actions before this one are required; a missing one is an error.
inline constexpr PlayerAction FirstOptionalAction = PlayerAction::PeelAutoHold;

inline constexpr std::array<std::string_view, PlayerActionCount> PlayerActionNames = {
    "Move",       "Look",        "Sprint",        "Crouch",         "Jump",           "Interact",
    "Menu",       "Attack",      "PeelRotate",    "PeelAutoRotate", "Tool1",          "Tool2",
    "Tool3",      "Journal",     "PeelAutoHold",  "AutoPeel",       "Tool4",          "ToolPrev",
    "ToolNext",   "PeelExit",    "PeelKnifePrev", "PeelKnifeNext",  "HandDropPeeled", "HandDropUnpeeled",
    "PeelZoomIn", "PeelZoomOut", "Smoke",         "Package"};
