// Keys of the keyboard, named by their place on a US layout whatever the user's layout prints on them.
#pragma once

#include <cstdint>
#include <string_view>

enum class Key : uint16_t {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Space,
    Enter,
    Escape,
    Tab,
    Backspace,
    Delete,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

inline constexpr int KeyCount = static_cast<int>(Key::Count);

/// The key's name in control paths: "w", "1", "space", "leftShift".
std::string_view KeyName(Key key);
/// The key as a prompt shows it: "W", "1", "Space", "Left Shift".
std::string_view KeyDisplayName(Key key);
