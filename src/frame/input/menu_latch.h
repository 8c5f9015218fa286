// The rule that keeps menu buttons out of gameplay: while a menu is open every gameplay query answers
// nothing, and an action held while it was open, or at the first look after it closed, stays blocked
// until it is released.
#pragma once

#include <cstdint>
#include <vector>

class InputAction;
class InputActionMap;

class MenuLatch {
public:
    /// A focus scope or a modal surface is open over gameplay.
    static bool AnyMenuOpen();

    /// Evaluates the gate at most once a frame, and again when the open state flipped within it.
    void Tick(const InputActionMap& map, int64_t frame);
    bool IsOpen() const { return _open; }
    bool IsLatched(const InputAction* action) const;

private:
    std::vector<const InputAction*> _latched;
    bool _open = false;
    bool _wasOpen = false;
    int64_t _frame = -1;
};
