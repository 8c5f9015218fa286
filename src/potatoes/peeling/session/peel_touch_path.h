// Direct touch peeling: the swipes that the virtual gamepad queues become blade samples, sub-sampled
// every `SampleSpacing` of finger travel so that a fast swipe still cuts evenly, and the queued rotation
// turns the potato. A reset of the gamepad's input drops the stroke in progress.
#pragma once

#include "engine/core/math.h"

class PeelSession;

class PeelTouchPath {
public:
    static constexpr float SampleSpacing = 0.012f;  ///< Viewport units of finger travel between samples.

    /// True when touch handled this frame, so that the mouse and gamepad path is skipped.
    bool Update(PeelSession& session);
    void Cancel() {
        _held = false;
        _residual = 0;
    }

private:
    void Read(PeelSession& session, bool& anySample);
    void Move(PeelSession& session, Vec2 delta);
    void DropHeldStroke(PeelSession& session);

    bool _held = false;
    float _residual = 0;     ///< Finger travel since the last sub-sample, 0 … `SampleSpacing`.
    int _resetVersion = -1;  ///< The gamepad's reset version last seen.
};
