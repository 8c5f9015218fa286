/*
 * Runs a peel session from taking a potato in hand to letting it go. Begin and BeginAtStation
 * check their conditions and share BeginCommon, which attaches the potato, opens the knife, turns
 * the player's controls off and listens for exit presses; ForceEnd undoes this. A tool with a
 * knife prefab must be set through SetTool before a first session can start, because EnsureKnife
 * builds the knife from it. Recorded cuts are committed before the potato or tool they belong to
 * is let go.
 */
#include "potatoes/peeling/session/peel_session.h"

#include "carving/voxel_potato.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "frame/input/player_input_reader.h"
#include "frame/input/touch_gamepad.h"
#include "frame/modal_panels.h"
#include "frame/panels/ui_focus.h"
#include "frame/panels/ui_manager.h"
#include "frame/player/interactor.h"
#include "frame/player/player.h"
#include "frame/player/player_look.h"
#include "frame/player/player_move.h"
#include "potatoes/peeling/knives/peel_knife.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/tools/player_tool_switcher.h"
#include "potatoes/peeling/workstation/workstation.h"

namespace {
constexpr float KnifeBesideHold = 0.12f;  ///< Metres right of the hold anchor where the knife waits.
}

bool PeelSession::IsActive() const { return _active; }
PotatoInstance* PeelSession::Current() const { return _potato.Get(); }
bool PeelSession::IsAtStation() const { return _active && _station; }
IBladeSurface* PeelSession::BladeSurface() const { return _active ? _voxel.Get() : nullptr; }

PlayerInputReader* PeelSession::KnifeSelectionInput() const {
    return player && player->input ? player->input.Get() : nullptr;
}

void PeelSession::InstallHandPeel() {
    // The interactor's own parents are searched first, so with several sessions about, the one
    // that belongs to the source wins.
    PotatoInstance::SetHandPeelStarter([](Interactor& source, PotatoInstance& potato) {
        PeelSession* session = source.Owner().GetComponentInParent<PeelSession>();
        if (!session) session = Instance();
        if (session) session->Begin(potato);
    });
}

void PeelSession::Wake() {
    s_instance = this;
    if (!player) player = GetComponent<Player>();
    Transform* cameraObject = player ? player->Camera() : nullptr;
    _camera = cameraObject ? cameraObject->GetComponent<Camera>() : Camera::Main();
    if (!holdAnchor && _camera) {
        // Made as a child of the camera, so a held potato moves with the view.
        SceneObject& anchor = World::Current().CreateObject("PeelHoldAnchor", &_camera->Owner());
        anchor.SetLocalPosition(holdLocalPosition);
        holdAnchor = &anchor;
    }
}

void PeelSession::Destroyed() {
    // A session that woke later may have taken the slot; it must stay registered.
    if (s_instance.Get() == this) s_instance.Reset();
    Subscribe(false);
    if (PeelKnife* knife = _knife.Get()) World::Current().Destroy(knife->Owner());
}

// Builds the knife on first need and keeps it, hidden, between sessions. Fails without a tool or
// when the template has no PeelKnife.
bool PeelSession::EnsureKnife() {
    if (_knife) return true;
    if (!_tool || !_tool->knifePrefab) return false;
    SceneObject* made = Templates::Instantiate(*_tool->knifePrefab);
    PeelKnife* knife = made ? made->GetComponent<PeelKnife>() : nullptr;
    if (!knife) {
        // The useless instance would otherwise stay in the scene.
        if (made) World::Current().Destroy(*made);
        Log::Error("[Peel] The knife template {} has no PeelKnife.", _tool->knifePrefab.Path());
        return false;
    }
    made->SetName("Knife");
    knife->Hide();
    _knife = knife;
    return true;
}

bool PeelSession::CanSessionStart() const { return !_active && holdAnchor && player && player->input; }

void PeelSession::Begin(PotatoInstance& potato) {
    // EnsureKnife comes last, so a refused start doesn't create a knife.
    if (!handPeelEnabled || !CanSessionStart() || !potato.CanInteract() || !EnsureKnife()) return;
    BeginCommon(potato);
}

bool PeelSession::BeginAtStation(Workstation& station) {
    if (!CanSessionStart()) return false;
    PotatoInstance* potato = station.TakeNextRaw(completeThreshold, player->GetTransform().Position());
    if (!potato || !EnsureKnife()) return false;
    // Set before BeginCommon, so listeners to OnBegan already find IsAtStation true.
    _station = &station;
    if (Transform* stand = station.StandPoint(); stand && player->move && player->look) {
        const Vec3 euler = stand->EulerAngles();
        player->Move().Warp(stand->Position());
        player->Look().SetRotation(euler.y, PlayerLook::Normalize180(euler.x));
    }
    if (auto* tools = player->Owner().GetComponent<PlayerToolSwitcher>()) tools->Select(PlayerTool::Hand, false);
    BeginCommon(*potato);
    // std::exchange sets the flag and returns its old value, so the line is logged once per run.
    if (!std::exchange(s_loggedFirstBenchPeel, true))
        Log::Info("[Android session] Workstation {} started peeling potato {}.", station.Name(), potato->InstanceId());
    return true;
}

// Needs a knife and a player, which the callers have checked. OnBegan comes last, when the session
// is fully set up.
void PeelSession::BeginCommon(PotatoInstance& potato) {
    _active = true;
    AttachPotato(potato);
    _knife->Open();
    player->SetControlsEnabled(false, true);
    Subscribe(true);
    OnBegan.Raise(potato);
}

// Puts a potato in the hand and clears what was left from the one before: the stroke, its depth,
// the touch and the aim. Without that, old samples could carry over to the new body.
void PeelSession::AttachPotato(PotatoInstance& potato) {
    _voxel = potato.EnsureCarveable();
    _voxel->PrepareToCut();
    _potato = &potato;
    _stroke.Drop();
    _stroke.ResetDepth();
    _bladeSampled = false;
    _touch.Cancel();
    _aim.Reset();
    potato.TakeFromRest();
    potato.OnGrabbed();
    potato.Owner().SetParent(holdAnchor.Get(), true);
    // Brings the potato onto the anchor; no rotation is set here.
    potato.Owner().SetLocalPosition(Vec3(0.0f));
    if (PeelKnife* knife = _knife.Get())
        knife->Owner().SetPose(holdAnchor->Position() + holdAnchor->Right() * KnifeBesideHold, holdAnchor->Rotation());
}

// Dropping both subscriptions first means that a repeated call with true can't make one press fire
// twice.
void PeelSession::Subscribe(bool on) {
    _interactPressed.Reset();
    _exitPressed.Reset();
    PlayerInputReader* reader = on ? KnifeSelectionInput() : nullptr;
    if (!reader) return;
    _interactPressed = reader->OnInteractPressed.Subscribe([this] { EndFromInteract(); });
    _exitPressed = reader->OnPeelExitPressed.Subscribe([this] { EndFromPad(); });
}

void PeelSession::ForceEnd() {
    if (!_active) return;
    // Must run while the session is still active and its potato and body are set, or the recorded
    // cut would have nothing to act on.
    CommitCarveStroke();
    _stroke.ResetDepth();
    CancelDirectPeelInput();
    // Local copies, because the fields are cleared before the potato is handed over below.
    PotatoInstance* potato = _potato.Get();
    Workstation* station = _station.Get();
    // The state is cleared before the release, the station's placing and OnEnded, so code they
    // call sees no active session, and a nested ForceEnd returns at once.
    _active = false;
    _potato.Reset(), _voxel.Reset(), _station.Reset();
    _completion.SetDue(nullptr);
    Subscribe(false);
    if (potato) {
        potato->Owner().SetParent(nullptr, true);
        // A hand potato is let go without velocity; a bench potato goes back as clean or raw by
        // the same threshold that decides completion.
        if (!station)
            potato->OnReleased(Vec3(0.0f));
        else if (PeelCompletion::IsCleanForBench(potato, completeThreshold))
            station->PlaceClean(*potato, true);
        else
            station->PlaceRaw(*potato);
    }
    if (PeelKnife* knife = _knife.Get()) knife->Hide();
    if (player) player->SetControlsEnabled(true, true);
    // Raised last, with the controls back on and the session inactive, so a listener may start a
    // new one. Not raised when the potato is gone.
    if (potato) OnEnded.Raise(*potato);
}

void PeelSession::SetTool(const PeelToolDefinition* tool) {
    if (tool == _tool || !tool || !tool->knifePrefab || !tool->behaviour) return;
    // Tools that share a knife prefab keep the knife in hand; only the tool pointer changes.
    const bool newView = !_knife || !_tool || !(_tool->knifePrefab == tool->knifePrefab);
    PeelKnife* made = nullptr;
    // The new knife is made before anything else changes, so a bad template leaves the old tool
    // and knife in use. Outside a session none is made: the old one is destroyed below and
    // EnsureKnife builds the next.
    if (newView && _active) {
        SceneObject* object = Templates::Instantiate(*tool->knifePrefab);
        made = object ? object->GetComponent<PeelKnife>() : nullptr;
        if (!made) {
            if (object) World::Current().Destroy(*object);
            return;
        }
        object->SetName("Knife");
        made->Hide();
    }
    if (_active) {
        const PeelToolDefinition* before = _tool;
        const PeelKnife* knifeBefore = _knife.Get();
        CommitCarveStroke();
        // The commit can lead to another tool change. That newer choice then stands, and this call
        // drops the knife it made.
        if (_tool != before || _knife.Get() != knifeBefore) {
            if (made) World::Current().Destroy(made->Owner());
            return;
        }
        _stroke.ResetDepth();
        CancelDirectPeelInput();
    }
    _tool = tool;
    if (!newView) return;
    PeelKnife* old = _knife.Get();
    _knife = made;
    if (made && _active) {
        // The new knife takes over the old one's pose so that it doesn't jump; without an old
        // knife it starts at the hold anchor.
        const Transform& from = old ? old->Owner() : *holdAnchor;
        made->Owner().SetPose(from.Position(), from.Rotation());
        made->Open();
    }
    // Destroyed last, as its pose is read above.
    if (old) World::Current().Destroy(old->Owner());
}

// Clears the touch pad's input, the swipe, the blade sample and the touch knife's heading and
// depth together, so the next touch starts afresh.
void PeelSession::CancelDirectPeelInput() {
    if (TouchGamepad* pad = TouchGamepad::Active(); pad && pad->IsActive()) pad->ResetInput();
    _touch.Cancel();
    _bladeSampled = false;
    _aim.ClearTouchKnife();
}

bool PeelSession::AnyPanelOpen() {
    UIManager* manager = UIManager::Instance();
    return ModalPanels::AnyOpen() || UIFocus::AnyOpen() || (manager && manager->IsAnyOpen());
}
