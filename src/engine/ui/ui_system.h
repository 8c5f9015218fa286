// The user interface's part of a frame: pointer and navigation events in step 4, and in step 6 every
// canvas brought up to date and drawn, in sorting order, through the drawer the host gives it (world
// canvases through one camera, then the screen canvases over everything) or by the host's own passes.
#pragma once

#include "engine/scene/world.h"

#include <functional>
#include <optional>
#include <vector>

class Canvas;
class InputSystem;

/// Draws canvases; the host supplies one that draws through the graphics device.
class UiDrawer {
public:
    virtual ~UiDrawer() = default;
    /// Canvases in drawing order; `screen` in pixels. World canvases are drawn through
    /// `worldViewProjection`, the camera of the 3D view they belong to, and skipped when it is null.
    virtual void Draw(const std::vector<Canvas*>& canvases, IVec2 screen, const Mat4* worldViewProjection) = 0;
};

class UiSystem : public EngineSystem {
public:
    explicit UiSystem(InputSystem& input);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* Current() { return s_current; }
    InputSystem& Input() { return _input; }

    /// While this answers true (the desktop holds the mouse for play), the mouse gives canvases no events.
    void SetPointerBlocked(std::function<bool()> blocked) { _pointerBlocked = std::move(blocked); }
    void SetDrawer(UiDrawer* drawer) { _drawer = drawer; }
    /// The camera that world canvases are seen through this frame, set by whoever draws the 3D view.
    void SetWorldView(const Mat4& viewProjection) { _worldView = viewProjection; }
    void Run(SystemPhase phase) override;
    /// Canvases in drawing order: by sorting order, then by the order they were enabled.
    static std::vector<Canvas*> SortedCanvases();
    /// Lets the fonts trim their glyphs, then lays out and batches every canvas: for a host that draws
    /// the canvases in passes of its own.
    static void UpdateCanvases();

private:
    static inline UiSystem* s_current = nullptr;
    InputSystem& _input;
    std::function<bool()> _pointerBlocked;
    UiDrawer* _drawer = nullptr;
    std::optional<Mat4> _worldView;
};
