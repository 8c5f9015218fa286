// The peel session on the player: holds one potato in front of the camera and lets the current knife
// carve it, at a workstation (the next raw potato of the bench comes to hand as each is finished) or in
// the hand. While a session runs the player's walking, looking and interacting are off. A thin component
// over helpers that each own one concern: the stroke (`PeelStroke`), the aim and the knife's pose
// (`PeelAim`), touch swipes (`PeelTouchPath`) and completion (`PeelCompletion`).
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "potatoes/peeling/data_only/peel_session_features.h"
#include "potatoes/peeling/knives/peel_knife.h"
#include "potatoes/peeling/session/peel_aim.h"
#include "potatoes/peeling/session/peel_completion.h"
#include "potatoes/peeling/session/peel_stroke.h"
#include "potatoes/peeling/session/peel_touch_path.h"

class Camera;
class IBladeSurface;
class Player;
class PlayerInputReader;
class PotatoInstance;
class VoxelPotato;
class Workstation;

class PeelSession : public Component, public PeelSessionFeatures {
public:
    Ref<Player> player;            ///< Empty: the player on the same object.
    Ref<Transform> holdAnchor;     ///< Where the potato is held; made under the camera when empty.
    Vec3 holdLocalPosition{0.0f};  ///< Metres below the camera of a made hold anchor.
    float bladeHalfWidth = 0;      ///< World metres; each tool scales it.
    float aimSensitivity = 0;      ///< Viewport units of aim per unit of look.
    float rotateSensitivity = 0;   ///< Degrees of turn per unit of look while rotating.
    float completeThreshold = 0;   ///< Peeled share at which a potato is finished.
    bool handPeelEnabled = false;  ///< False: peeling starts only at a workstation.
    AUTHORED_EXTENDS(PeelSession, PeelSessionFeatures, player, holdAnchor, holdLocalPosition, bladeHalfWidth,
                     aimSensitivity, rotateSensitivity, completeThreshold, handPeelEnabled)

    /// The newest session to wake.
    static PeelSession* Instance() { return s_instance.Get(); }
    /// Makes interacting with a loose potato start a hand session: the interactor's own, else `Instance`.
    static void InstallHandPeel();

    bool IsActive() const;
    PotatoInstance* Current() const;
    bool IsAtStation() const;
    float CompleteThreshold() const { return completeThreshold; }
    void SetCompleteThreshold(float threshold) { completeThreshold = threshold; }
    const PeelToolDefinition* Tool() const { return _tool; }
    PeelKnife* Knife() const { return _knife.Get(); }
    /// The held body's ray query while active.
    IBladeSurface* BladeSurface() const;
    PlayerInputReader* KnifeSelectionInput() const;

    /// A hand session on a loose potato; refused silently.
    void Begin(PotatoInstance& potato);
    /// A session at `station` with its raw potato nearest the player; false when none started.
    bool BeginAtStation(Workstation& station);
    /// Exit requests: by escape, the interact key and the gamepad's peel exit.
    void End() { ForceEnd(); }
    void EndFromInteract() { End(); }
    void EndFromPad() { End(); }
    void ForceEnd();
    /// Makes `tool` current; a tool without a knife or a behaviour is refused. What was recorded is cut
    /// with the old tool first.
    void SetTool(const PeelToolDefinition* tool);

    // Touch.
    bool CanStartDirectTouch(Vec2 screenPoint) const;
    bool TryGetTouchBladeScreenPoint(Vec2& screenPoint, bool& hit) const;
    void CancelDirectPeelInput();
    /// Turns the held potato about the camera's axes.
    void RotatePotato(Vec2 degrees);

    Event<PotatoInstance&> OnBegan, OnEnded, OnCompleted, OnPeelThresholdReached;

private:
    friend class PeelTouchPath;

    void Wake() override;
    void LateFrame() override;
    void Destroyed() override;

    bool EnsureKnife();
    bool CanSessionStart() const;
    void BeginCommon(PotatoInstance& potato);
    void AttachPotato(PotatoInstance& potato);
    void Subscribe(bool on);
    bool DropLostPotato();
    static bool AnyPanelOpen();

    // Strokes (peel_session_strokes.cpp).
    void PointerFrame();
    void SamplePeelCursor(bool cut, bool touchSample, bool terminal, bool preview);
    void RecordCut(const BladeSurfaceHit& hit, bool touchSample, bool terminal);
    void CommitCarveStroke();
    void AfterCarve();
    float PotatoScale() const;
    PeelTuning Tuning() const;

    // Completion (peel_session_completion.cpp).
    void TryCompleteCurrent();
    void FinishStationPotato();

    static inline Ref<PeelSession> s_instance;
    static inline bool s_loggedFirstBenchPeel = false, s_loggedFirstCut = false;

    Ref<Camera> _camera;
    Ref<PotatoInstance> _potato;
    Ref<Workstation> _station;
    Ref<VoxelPotato> _voxel;
    const PeelToolDefinition* _tool = nullptr;
    Ref<PeelKnife> _knife;
    bool _active = false;
    PeelStroke _stroke;
    PeelAim _aim;
    PeelTouchPath _touch;
    PeelCompletion _completion;
    bool _bladeHit = false, _bladeSampled = false;
    Subscription _interactPressed, _exitPressed;
};
