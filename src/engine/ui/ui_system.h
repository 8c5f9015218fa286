// The user interface's part of a frame: pointer and navigation events in step 4, and in step 6 every
// canvas brought up to date and drawn, in sorting order, through the drawer the host gives it.
#pragma once

#include "engine/scene/world.h"

#include <functional>
#include <vector>

class Canvas;
class InputSystem;

/// Draws canvases; the host supplies one that draws through the graphics device.
class UiDrawer {
public:
    virtual ~UiDrawer() = default;
    /// Canvases in drawing order; `screen` in pixels.
    virtual void Draw(const std::vector<Canvas*>& canvases, IVec2 screen) = 0;
};

class UiSystem : public EngineSystem {
public:
    explicit UiSystem(InputSystem& input);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* Current() { return s_current; }
    InputSystem& Input() { return _input; }

    /// While this answers true (the desktop holds the mouse for play), canvases get no pointer events.
    void SetPointerBlocked(std::function<bool()> blocked) { _pointerBlocked = std::move(blocked); }
    void SetDrawer(UiDrawer* drawer) { _drawer = drawer; }
    void Run(SystemPhase phase) override;

    /// Screen canvases in drawing order: by sorting order, then by the order they were enabled.
    static std::vector<Canvas*> SortedCanvases();

private:
    static inline UiSystem* s_current = nullptr;
    InputSystem& _input;
    std::function<bool()> _pointerBlocked;
    UiDrawer* _drawer = nullptr;
};
