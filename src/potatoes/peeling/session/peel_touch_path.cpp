/*
 * Drains the gamepad's queued finger samples and drives the session's aim, knife and stroke with
 * them. Each update handles open panels and input resets first, then rotation, then the samples in
 * queue order. A finger counts as held from its begin sample until an end, a cancel or a reset,
 * and moves cut only while it is held. The travel left over after a move is carried into the next,
 * so the spacing of cuts does not depend on how the swipe was split.
 */
#include "potatoes/peeling/session/peel_touch_path.h"

#include "engine/render/camera.h"
#include "frame/input/touch_gamepad.h"
#include "potatoes/peeling/session/peel_session.h"

#include <algorithm>

void PeelTouchPath::DropHeldStroke(PeelSession& session) {
    if (_held) session._stroke.Drop();
    session._stroke.ResetDepth();
    Cancel();
}

bool PeelTouchPath::Update(PeelSession& session) {
    TouchGamepad* pad = TouchGamepad::Active();
    if (!pad || !pad->IsActive()) return false;
    pad->ResetForViewportChange();
    if (PeelSession::AnyPanelOpen()) {
        // Rotation and samples are read and thrown away, so gestures made over a panel do not act
        // once it closes.
        pad->TakePeelRotation();
        for (TouchGamepad::PeelSample dropped; pad->TryReadPeelSample(dropped);) {
        }
        DropHeldStroke(session);
        return true;
    }
    if (pad->ResetVersion() != _resetVersion) {
        DropHeldStroke(session);
        _resetVersion = pad->ResetVersion();
    }
    const Vec2 rotation = pad->TakePeelRotation();
    const bool turned = rotation != Vec2(0, 0);
    if (turned) session.RotatePotato(rotation);
    const bool wasHeld = _held;
    bool anySample = false;
    Read(session, anySample);
    if (turned && !anySample) {
        // The surface moved under a still finger.
        if (_held && session._stroke.HasPoints()) session.SamplePeelCursor(true, true, false, false);
        // A preview puts the knife on the turned surface even when no finger is held.
        session.SamplePeelCursor(false, true, false, true);
    }
    // A still finger must also count as handled. Otherwise the pointer path would sample without a
    // cut, commit the stroke and reset its depth.
    return turned || wasHeld || anySample;
}

void PeelTouchPath::Read(PeelSession& session, bool& anySample) {
    TouchGamepad& pad = *TouchGamepad::Active();
    for (TouchGamepad::PeelSample sample; pad.TryReadPeelSample(sample);) {
        anySample = true;
        switch (sample.phase) {
            case TouchGamepad::PeelPhase::Begin:
                session.CommitCarveStroke();
                session._stroke.ResetDepth();
                _held = true;
                _residual = 0;
                session._aim.ClearTouchKnife();
                // The aim jumps straight to the finger, so nothing is cut between the old position
                // and the new one.
                session._aim.SetOffset(PeelAim::ScreenToOffset(*session._camera, sample.point));
                session.SamplePeelCursor(false, true, false, true);
                break;
            case TouchGamepad::PeelPhase::Move:
                if (_held)
                    Move(session, PeelAim::ScreenToOffset(*session._camera, sample.point) - session._aim.Offset());
                break;
            case TouchGamepad::PeelPhase::End:
                // The terminal sample keeps the last point even when it lies within half a voxel
                // of the previous one, so the cut reaches where the finger lifted.
                if (_held && session._stroke.HasPoints()) session.SamplePeelCursor(true, true, true, false);
                if (_held) session.CommitCarveStroke();
                session._stroke.ResetDepth();
                _held = false;
                break;
            case TouchGamepad::PeelPhase::Cancel:
                if (_held) session._stroke.Drop();
                session._stroke.ResetDepth();
                _held = false;
                break;
        }
    }
}

// With a residual of 0.005 and a move of 0.030, samples fall at 0.007 and 0.019, and 0.011 is
// carried over.
void PeelTouchPath::Move(PeelSession& session, Vec2 delta) {
    const Vec2 a = session._aim.Offset();
    const Vec2 b = glm::clamp(a + delta, Vec2(-PeelAim::TouchReach), Vec2(PeelAim::TouchReach));
    const Vec2 c = b - a;
    const PixelRect rect = session._camera->PixelViewport();
    const Vec2 pixels = c * Vec2(float(rect.width), float(rect.height));
    // Below two pixels the direction is mostly jitter, and a zero vector cannot be normalised.
    if (glm::dot(pixels, pixels) >= 4) session._aim.SetTouchDirection(glm::normalize(pixels));
    const float length = glm::length(c);
    float travelled = _residual;
    bool sampled = false;
    for (float at = SampleSpacing - _residual; at <= length && length > 0; at += SampleSpacing) {
        session._aim.SetOffset(a + c * Math::Clamp01(at / length));
        session.SamplePeelCursor(true, true, false, false);
        travelled = length - at;
        sampled = true;
    }
    if (!sampled) travelled = _residual + length;
    session._aim.SetOffset(b);
    _residual = Math::Clamp(travelled, 0, SampleSpacing);
    // Shows the knife at the finger itself, which may be past the last cut sample.
    session.SamplePeelCursor(true, true, false, true);
}
