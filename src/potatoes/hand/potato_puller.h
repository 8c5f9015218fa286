// The base of whatever draws loose potatoes in along the player's view: it finds them down the aim,
// captures them, keeps them while they stay pullable and near, and lets them go, all in the physics
// step. The hand (`PotatoAttractor`) is the one kind in this build.
#pragma once

#include "engine/scene/component.h"
#include "potatoes/peeling/potato_instance.h"

#include <vector>

class Player;
class PeelSession;

class PotatoPuller : public Component {
public:
    /// A potato held by a puller: its place in the cluster relative to the target point.
    struct Captured {
        Ref<PotatoInstance> Potato;
        Vec3 Offset{};
        Vec3 MeshExtents{};  ///< Half the size of its collider's bounds at capture; zero without one.
        bool PrevInterpolation = false;
    };

    Ref<Player> player;                 ///< Empty: the player among the parents.
    int32_t maxPotatoes = 0;            ///< How many may be held at once.
    float castRadius = 0;               ///< Metres: the sphere cast down the aim.
    float captureRange = 0;             ///< Metres: nothing farther is pulled.
    float releaseRadius = 0;            ///< Metres from the target point beyond which a potato is let go.
    float targetVelocitySmoothing = 0;  ///< Seconds; 0: the target's raw velocity.
    AUTHORED(PotatoPuller, player, maxPotatoes, castRadius, captureRange, releaseRadius, targetVelocitySmoothing)

    /// Every enabled puller.
    static const std::vector<PotatoPuller*>& Live() { return s_live; }
    /// Loose and free to be pulled: not held, carried, peeled in place, frozen or sold.
    static bool IsPullable(const PotatoInstance* potato);
    /// Whether any puller holds the potato.
    static bool IsAnyPulling(const PotatoInstance* potato);

    Player* GetPlayer() const;
    bool IsPulling() const { return _isPulling; }
    int32_t InFlightCount() const { return static_cast<int32_t>(_captures.size()); }
    const std::vector<Captured>& Captures() const { return _captures; }
    int32_t MaxPotatoes() const { return maxPotatoes; }
    void SetMaxPotatoes(int32_t value) { maxPotatoes = std::max(0, value); }
    bool IsAttracting(const PotatoInstance* potato) const;
    /// The camera's forward, or this object's without a camera.
    Vec3 AimDirection() const;
    virtual Vec3 TargetPoint() const = 0;

    void ReleaseAt(size_t index);
    void ReleaseAll();

protected:
    void Wake() override;
    void Enabled() override;
    void Disabled() override;
    void PhysicsStep() override;

    Transform* Camera() const;
    PeelSession* Session() const;
    /// Why a pull may not run now: a panel, a peel, another tool.
    bool IsPullBlocked() const;
    void Capture(PotatoInstance& potato);
    void ScanAim();
    void PruneCaptured(const Vec3& target);
    Vec3 TrackTargetVelocity(const Vec3& target, float dt);
    bool HasLineOfSight(const Vec3& eye, const PotatoInstance& potato) const;
    void ForgetTarget() { _hasPrevTarget = false; }
    /// Releases a capture for good: it is not pulled again until the pull ends.
    void DropAt(size_t index);
    /// Where the physics has the potato now, which may be ahead of its object within a frame.
    static Vec3 BodyPosition(const PotatoInstance& potato);

    virtual Vec3 CaptureOffset() const = 0;
    virtual void OnCapturing(PotatoInstance& potato) = 0;
    virtual void OnCaptured(Captured&) {}
    virtual void OnReleasing(Captured&) {}
    /// The potato is gone from the puller's hold: destroyed, or taken by someone else.
    virtual bool LostOwnership(const PotatoInstance* potato) const = 0;
    virtual bool ConsumeThrowRequest() = 0;
    virtual void OnThrow() = 0;
    virtual void OnHandTick() = 0;
    virtual void Drive(const Vec3& target, const Vec3& targetVelocity, float dt) = 0;

    std::vector<Captured> _captures;

private:
    struct AimCandidate {
        PotatoInstance* potato;
        float distance;
    };

    static inline std::vector<PotatoPuller*> s_live;
    Ref<PeelSession> _peelSession;
    std::vector<AimCandidate> _aimCandidates;
    std::vector<Ref<PotatoInstance>> _dropped;  ///< Let fall during this pull.
    Vec3 _prevTarget{}, _targetVelocity{};
    bool _hasPrevTarget = false;
    bool _pullArmed = false;
    bool _isPulling = false;
};
