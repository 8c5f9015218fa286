// The session's late frame: the hand-over of a finished potato, touch swipes, then mouse and gamepad aim
// and turning, and the blade samples that become strokes.
#include "carving/voxel_potato.h"
#include "engine/core/log.h"
#include "engine/core/profiler.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "frame/input/player_input_reader.h"
#include "frame/player/player.h"
#include "potatoes/peeling/knives/peel_knife.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/session/peel_session.h"
#include "potatoes/peeling/workstation/workstation.h"

#include <cmath>

namespace {
constexpr float BladeReach = 2;  ///< Metres along the aim ray within which the blade finds the potato.
}

void PeelSession::LateFrame() {
    ProfileScope sample("Peel.Session");
    // The lost-potato test comes first, so it ends the session even while time stands still. The
    // tool and camera tests protect the code below, which dereferences both.
    if (DropLostPotato() || !_active || Time::Scale() <= 0 || !_tool || !_tool->behaviour || !_camera) return;
    // A due hand-over waits while a panel is open. The frame ends after it, so this frame's input
    // does not cut the potato just attached.
    if (_completion.IsDueFor(_potato.Get()) && _station && !AnyPanelOpen()) {
        FinishStationPotato();
        return;
    }
    if (_touch.Update(*this)) return;
    PointerFrame();
}

bool PeelSession::DropLostPotato() {
    // The potato can be destroyed under the blade; the player must get the controls back.
    if (!_active || _potato) return false;
    Log::Warning("[Peel] The potato in hand was destroyed; the session ends.");
    _stroke.Drop();
    ForceEnd();
    return true;
}

void PeelSession::PointerFrame() {
    PlayerInputReader& reader = player->Input();
    const Vec2 look = reader.Look();
    const bool rotating = reader.Held(PlayerAction::PeelRotate);
    if (rotating)
        RotatePotato(look * rotateSensitivity);
    else
        _aim.Nudge(look * aimSensitivity);
    // Turning suppresses the cut, and a sample without a cut commits the stroke and resets the
    // depth. Cutting after a turn therefore starts a new layer.
    SamplePeelCursor(reader.Held(PlayerAction::Attack) && !rotating, false, false, false);
}

// Casts the aim ray at the voxels and either records a cut, only shows the knife, or treats the
// blade as lifted. The hit is kept for TryGetTouchBladeScreenPoint.
void PeelSession::SamplePeelCursor(bool cut, bool touchSample, bool terminal, bool preview) {
    const Ray ray = _aim.ViewportRay(*_camera);
    BladeSurfaceHit hit;
    _bladeHit = _voxel && _voxel->Raycast(ray, BladeReach, hit);
    _bladeSampled = true;
    if (touchSample && preview && _knife) _aim.PlaceTouchKnife(*_knife, _camera->Owner(), ray, _bladeHit, hit);
    if (_bladeHit) {
        if (!touchSample && _knife) _knife->Place(hit.Point, PeelAim::BladeRotation(_camera->Owner()));
        // A preview that hits leaves the stroke untouched, so touch can move the knife in the
        // middle of a pass.
        if (preview) return;
        if (cut) {
            RecordCut(hit, touchSample, terminal);
            return;
        }
    }
    // Reached by a miss, previews included, or by a hit without a cut: what was recorded is cut
    // and the pass ends.
    CommitCarveStroke();
    _stroke.ResetDepth();
}

void PeelSession::RecordCut(const BladeSurfaceHit& hit, bool touchSample, bool terminal) {
    const Transform& potato = _potato->Owner();
    // Stored in the potato's own space, so earlier points stay on the same skin when the potato
    // turns or moves.
    const Vec3 local = potato.InverseTransformPoint(hit.Point);
    const Vec3 normal = potato.InverseTransformDirection(hit.Normal);
    if (_stroke.Record(*_voxel, Tuning(), PotatoScale(), local, normal, terminal, touchSample)) AfterCarve();
}

void PeelSession::CommitCarveStroke() {
    // Tuning() dereferences the tool, so without one the points can only be dropped.
    if (!_tool) {
        _stroke.Drop();
        return;
    }
    if (_stroke.Commit(_voxel.Get(), Tuning(), PotatoScale())) AfterCarve();
}

void PeelSession::AfterCarve() {
    if (!std::exchange(s_loggedFirstCut, true) && _potato)
        Log::Info("[Android session] First successful cut on potato {}.", _potato->InstanceId());
    TryCompleteCurrent();
}

// Only the x axis is read, so the potato is taken to be scaled uniformly. The absolute value keeps
// a mirrored potato's scale positive.
float PeelSession::PotatoScale() const { return _potato ? std::abs(_potato->Owner().LossyScale().x) : 1.0f; }

PeelTuning PeelSession::Tuning() const { return PeelTuning::From(*_tool, bladeHalfWidth); }

void PeelSession::RotatePotato(Vec2 degrees) {
    if (_potato && _camera) PeelAim::Rotate(_potato->Owner(), _camera->Owner(), degrees);
}

bool PeelSession::CanStartDirectTouch(Vec2 screenPoint) const {
    if (!_active || !_camera || !_voxel || !PeelAim::InsidePixels(*_camera, screenPoint)) return false;
    BladeSurfaceHit hit;
    return _voxel->Raycast(_camera->ScreenPointToRay(screenPoint), BladeReach, hit);
}

bool PeelSession::TryGetTouchBladeScreenPoint(Vec2& screenPoint, bool& hit) const {
    // Both outputs are written before the tests, so they hold defined values even when the result
    // is false.
    hit = _bladeHit;
    screenPoint = {0, 0};
    if (!_active || !_bladeSampled || !_camera || Time::Scale() <= 0) return false;
    screenPoint = _aim.ScreenPoint(*_camera);
    return true;
}
