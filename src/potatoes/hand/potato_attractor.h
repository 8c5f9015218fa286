// The player's hand: holding attack pulls loose potatoes into a loose cluster in front of the camera,
// where springs keep them; the peel-rotate action throws the handful (lobbed into a bench's raw box when
// the crosshair is on one) and the two drop actions let single potatoes fall, peeled or unpeeled first.
#pragma once

#include "potatoes/hand/potato_puller.h"

class Workstation;

class PotatoAttractor : public PotatoPuller {
public:
    static constexpr float MinLobSeconds = 0.35f, MaxLobSeconds = 0.85f;

    float holdDistance = 0;     ///< Metres from the camera to the palm point.
    float spring = 0;           ///< 1/s²: acceleration a metre off the potato's place.
    float damping = 0;          ///< 1/s: acceleration per m/s off the palm's velocity.
    float maxAcceleration = 0;  ///< m/s² at most on one potato.
    float clusterRadius = 0;    ///< Metres of scatter of each potato's place around the palm point.
    float throwSpeed = 0;       ///< m/s.
    float throwLoft = 0;        ///< Upward tilt added to the aim.
    float throwSpread = 0;      ///< Random scatter of each potato's direction.
    float throwSpin = 0;        ///< Radians a second of tumble on launch.
    bool lobIntoTargets = false;
    float throwAimRange = 0;            ///< Metres within which a raw box under the crosshair is lobbed into.
    float dropNudge = 0;                ///< m/s downward given to a dropped potato.
    float peeledFallbackThreshold = 0;  ///< Peeled share that counts as peeled for the drop choice.
    AUTHORED_EXTENDS(PotatoAttractor, PotatoPuller, holdDistance, spring, damping, maxAcceleration, clusterRadius,
                     throwSpeed, throwLoft, throwSpread, throwSpin, lobIntoTargets, throwAimRange, dropNudge,
                     peeledFallbackThreshold)

    Vec3 TargetPoint() const override;
    float PeeledThreshold() const { return peeledFallbackThreshold; }
    static bool IsPeeled(const PotatoInstance* potato, float threshold);
    /// The capture to drop: of the wanted kind before the other, potatoes before vegetables, the most
    /// recently captured on a tie; -1 with nothing held.
    int PickDrop(bool wantPeeled) const;
    /// Seconds a lob over `distance` metres flies at `speed`.
    static float LobFlightTime(float distance, float speed);
    /// The launch velocity that lands a body at `from` on `target` after `LobFlightTime` under `gravity`.
    static Vec3 LobVelocity(const Vec3& from, const Vec3& target, float speed, const Vec3& gravity);

private:
    void Start() override;
    void Frame() override;
    void Disabled() override;
    void Destroyed() override;

    Vec3 CaptureOffset() const override;
    void OnCapturing(PotatoInstance& potato) override;
    void OnCaptured(Captured& captured) override;
    void OnReleasing(Captured& captured) override;
    bool LostOwnership(const PotatoInstance* potato) const override;
    bool ConsumeThrowRequest() override;
    void OnThrow() override;
    void OnHandTick() override;
    void Drive(const Vec3& target, const Vec3& targetVelocity, float dt) override;

    Workstation* FindAimedBench() const;
    bool IsRawForBench(const PotatoInstance& potato) const;
    void SetPlayerCollisionIgnored(const PotatoInstance& potato, bool ignored) const;
    void ApplyCarryLimit();

    Subscription _upgrades;
    int32_t _authoredMaxPotatoes = 0;
    int _dropPeeledLatched = 0, _dropUnpeeledLatched = 0;
    bool _throwLatched = false;
    bool _loggedFirstCapture = false, _loggedFirstThrow = false;
};
