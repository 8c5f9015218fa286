// The sixteen controls of the touch layer, in the order they are built: caption, Chinese label, default
// region in fractions of the safe area (origin bottom left), what the finger does, the gamepad button, the
// icon, and the layout group in which the editor shows it.
#pragma once

#include "engine/ui/ui_rect.h"
#include "frame/input/touch/touch_gamepad_zone.h"
#include "frame/input/touch/touch_visual_style.h"

#include <array>
#include <string_view>

/// Which of the two layouts switches a control on: both, walking, or peeling at the bench.
enum class TouchLayoutRole : uint8_t { Both, Walk, Peel, Conditional };

struct TouchZoneSpec {
    std::string_view caption, chinese;
    UiRect region;
    TouchGamepadZone::Mode mode;
    int button;  ///< Gamepad button number; d-pad up for zones that press none.
    TouchLayoutRole role;
};

namespace TouchZoneTable {
using Mode = TouchGamepadZone::Mode;
inline constexpr int DpadUp = 0, DpadRight = 3, East = 5, South = 6, West = 7, LeftShoulder = 10, RightShoulder = 11,
                     Start = 12, Select = 13;

inline constexpr std::array<TouchZoneSpec, 16> Controls = {{
    {"Pour", "倒入", {0.84f, 0.439f, 0.15f, 0.112f}, Mode::SecondaryTap, DpadUp, TouchLayoutRole::Conditional},
    {"Throw", "投掷", {0.84f, 0.439f, 0.15f, 0.112f}, Mode::SecondaryTap, DpadUp, TouchLayoutRole::Conditional},
    {"Peeled", "净薯", {0.533f, 0.07f, 0.105f, 0.112f}, Mode::Button, LeftShoulder, TouchLayoutRole::Conditional},
    {"Raw", "生薯", {0.645f, 0.07f, 0.105f, 0.112f}, Mode::Button, RightShoulder, TouchLayoutRole::Conditional},
    {"Menu", "菜单", {0.885f, 0.772f, 0.105f, 0.069f}, Mode::Button, Start, TouchLayoutRole::Both},
    {"Bucket / Hand", "换桶", {0.066f, 0.327f, 0.14f, 0.119f}, Mode::Button, DpadRight, TouchLayoutRole::Conditional},
    {"Journal", "日志", {0.013f, 0.772f, 0.094f, 0.069f}, Mode::Button, Select, TouchLayoutRole::Walk},
    {"Move", "移动", {0.066f, 0.074f, 0.17f, 0.215f}, Mode::Move, DpadUp, TouchLayoutRole::Walk},
    {"Attack", "吸附", {0.828f, 0.222f, 0.162f, 0.198f}, Mode::Attack, DpadUp, TouchLayoutRole::Walk},
    {"Interact", "交互", {0.871f, 0.58f, 0.119f, 0.122f}, Mode::Button, West, TouchLayoutRole::Walk},
    {"Jump", "跳跃", {0.873f, 0.063f, 0.117f, 0.123f}, Mode::Button, South, TouchLayoutRole::Walk},
    {"Crouch", "蹲下", {0.759f, 0.063f, 0.112f, 0.123f}, Mode::ToggleButton, East, TouchLayoutRole::Walk},
    {"Exit", "离开", {0.867f, 0.32f, 0.123f, 0.122f}, Mode::Button, East, TouchLayoutRole::Peel},
    {"Rotate", "旋转", {0.066f, 0.074f, 0.17f, 0.215f}, Mode::RotateSwipe, DpadUp, TouchLayoutRole::Peel},
    {"Prev knife", "上把刀", {0.74f, 0.07f, 0.119f, 0.122f}, Mode::Button, LeftShoulder, TouchLayoutRole::Peel},
    {"Next knife", "下把刀", {0.869f, 0.07f, 0.121f, 0.122f}, Mode::Button, RightShoulder, TouchLayoutRole::Peel},
}};

/// The icon of a caption, by its exact text; `Menu` for any other.
TouchGlyph IconFor(std::string_view caption);
/// The keyboard hint on a caption's keycap; empty for none.
std::string_view BadgeFor(std::string_view caption);
/// The English and Chinese label a caption shows.
std::pair<std::string, std::string> LabelFor(std::string_view caption, std::string_view chinese);
/// "Exit", "Rotate" and the two knife controls form the workbench layout; the rest walk.
bool IsWorkbench(std::string_view caption);
bool IsPill(std::string_view caption);
}  // namespace TouchZoneTable
