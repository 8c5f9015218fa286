// A sack of raw potatoes as the player meets it: it counts its potatoes without making them, is ripped
// open by hand (lifted, turned over, torn, poured out through the pile's detached stock, hung empty,
// shrunk away), and can be carried and emptied by a holder. Its count is part of the pile's, so a save
// stores every sack with potatoes left and brings it back with `Initialize`.
#pragma once

#include "engine/audio/audio_clip_container.h"
#include "engine/core/event.h"
#include "engine/locale/localized_string.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "frame/interaction.h"
#include "potatoes/sacks/patato_sack.h"

#include <vector>

class PotatoPileActivator;

class PatatoSackInteractable : public InteractableBehaviour {
public:
    static constexpr const char* TutorialId = "sack";
    static inline const LocalizedString NameKey{"UI", "interact.sack"};

    Ref<PatatoSack> sack;            ///< Empty: the one on this object.
    int32_t initialPotatoCount = 0;  ///< A sack placed by hand; 0: one made by code, which expects `Initialize`.
    Ref<RigidBody> body;             ///< Empty: the one on this object.
    Ref<Transform> visual;           ///< The armature under the root that carries the mesh.
    Vec3 headLocal{};                ///< The tied top, where a hand holds the sack, in root space.
    Vec3 centerLocal{};              ///< The middle of the sack in root space; the root is at its base.
    float flipDuration = 0;          ///< Seconds of the lift before the tear.
    float flipHeight = 0;            ///< Metres the head is lifted.
    float fadeDelay = 0;             ///< Seconds an empty ripped sack hangs before it shrinks.
    float fadeDuration = 0;          ///< Seconds to shrink to nothing.
    float fadeRise = 0;              ///< Metres it drifts up while shrinking.
    float despawnDelay = 0;          ///< Seconds before a sack emptied by a holder goes.
    AssetRef<AudioClipContainer> ripSound;
    LocalizedString prompt{"UI", "interact.sack"};
    AUTHORED_EXTENDS(PatatoSackInteractable, InteractableBehaviour, sack, initialPotatoCount, body, visual, headLocal,
                     centerLocal, flipDuration, flipHeight, fadeDelay, fadeDuration, fadeRise, despawnDelay, ripSound,
                     prompt)

    /// Every enabled sack.
    static const std::vector<PatatoSackInteractable*>& All() { return s_all; }
    static int32_t LiveCount() { return static_cast<int32_t>(s_all.size()); }
    /// Raised once for each sack, when its tear starts.
    static Event<PatatoSackInteractable&>& OnAnyRipped() { return s_onAnyRipped; }

    int32_t RemainingPotatoes() const;
    int32_t RawHeld() const { return RemainingPotatoes(); }
    Vec3 PhysicalCenter() const { return Owner().TransformPoint(centerLocal); }
    Vec3 HeadPosition() const { return Owner().TransformPoint(headLocal); }
    Vec3 MouthPosition() const;
    bool IsInitialized() const { return _initialized; }
    bool RipStarted() const { return _ripStarted; }
    bool IsCarried() const { return _isCarried; }
    bool IsLoose() const;
    bool IsTutorialTargetEligible() const { return CanInteract(); }

    /// Once, with a sack and an activator: the sack holds `potatoCount` and pours through `activator`.
    /// It registers nothing: a hand-placed sack registers its contents itself; a restored one is counted.
    void Initialize(int32_t potatoCount, PotatoPileActivator* activator);
    void Discard();

    std::string DefaultDisplayName() const override;
    std::string Prompt() const override;
    bool CanInteract() const override;
    void OnInteract(Interactor&) override { RipByHand(false); }
    /// Lifts, turns and tears the sack; false when it cannot be ripped now.
    bool RipByHand(bool aimAtCamera);

    // For holders that carry and empty a sack.
    void BeginCarry();
    void EndCarry(const Vec3& velocity);
    bool BeginDispense();
    int32_t TakeForFeed(int32_t max);
    void FinishDispense(const Vec3& flingVelocity);
    void SetRigFrozen(bool frozen);
    void SnapVisual();
    void PlayRipSound(const Vec3& point);
    /// The potato a mouth pours: one out of the pile's detached stock, or null while none may come.
    RigidBody* SpawnThroughPile(const Vec3& position, const Quat& rotation);

private:
    void Wake() override;
    void Enabled() override;
    void Disabled() override;
    void Start() override;
    Routine Lift();
    Routine Fade();
    Routine DespawnAfter(float seconds);
    void SetCollidersEnabled(bool enabled, bool remember);

    static inline std::vector<PatatoSackInteractable*> s_all;
    static inline Event<PatatoSackInteractable&> s_onAnyRipped;

    Ref<PotatoPileActivator> _pileActivator;
    std::vector<Ref<Collider>> _carryColliders;
    std::vector<bool> _carryColliderWasEnabled;
    Vec3 _visualRestPos{};
    Quat _visualRestRot{1, 0, 0, 0};
    bool _authoredInterpolation = false;
    bool _initialized = false, _ripStarted = false, _isCarried = false;
};
