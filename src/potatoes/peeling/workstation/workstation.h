// The peeling bench: its raw box parks loose raw potatoes in a grid of slots, interacting with it starts
// a peel session at its stand point, a finished potato is tossed in an arc to its clean point, and an
// unfinished one goes back into the box.
#pragma once

#include "engine/render/camera_view.h"
#include "engine/scene/layers.h"
#include "frame/interaction.h"
#include "potatoes/peeling/workstation/raw_slot_grid.h"

#include <vector>

class BoxCollider;
class PotatoInstance;

enum class SlotLayout { Upright, Flat };
ENUM_NAMES(SlotLayout, Upright, Flat)

class Workstation : public InteractableBehaviour {
public:
    Ref<BoxCollider> rawZone;  ///< The raw box; only its centre, size and transform are read.
    float rawZoneMargin = 0;   ///< Box-local tolerance on every side, so a potato on the rim is inside.
    LayerMask potatoMask = LayerMask::Everything();
    int rawSlotCapacity = 0;
    SlotLayout slotLayout = SlotLayout::Upright;  ///< Flat: lying on the side along the box's x.
    float slotSpacingX = 0, slotSpacingZ = 0, slotLayerHeight = 0, slotWallInset = 0;  ///< Metres.
    int slotColumns = 0, slotRows = 0;  ///< 0 = as many as the pitch allows.
    float slotCaptureHeight = 0;        ///< Metres above its slot's centre at which a potato is parked.
    float slotSettleDuration = 0, slotSettleMaxDuration = 0;  ///< Seconds of the fall into a slot.
    float settleGravity = 9.81f;                              ///< m/s² of that fall.
    Ref<Transform> standPoint;  ///< Feet and view of the player while peeling here; empty: where they are.
    Ref<Transform> cleanPoint;  ///< Where finished potatoes land; empty: the bench.
    float cleanScatterRadius = 0, cleanDropHeight = 0;  ///< Metres.
    float cleanTossDuration = 0;                        ///< Seconds of the toss; at least 0.1.
    AUTHORED_EXTENDS(Workstation, InteractableBehaviour, rawZone, rawZoneMargin, potatoMask, rawSlotCapacity,
                     slotLayout, slotSpacingX, slotSpacingZ, slotLayerHeight, slotWallInset, slotColumns, slotRows,
                     slotCaptureHeight, slotSettleDuration, slotSettleMaxDuration, settleGravity, standPoint,
                     cleanPoint, cleanScatterRadius, cleanDropHeight, cleanTossDuration)

    /// Every enabled bench.
    static const std::vector<Workstation*>& All() { return s_all; }

    std::string DefaultDisplayName() const override;
    std::string Prompt() const override;
    /// While no session runs and the box holds raw stock.
    bool CanInteract() const override;
    void OnInteract(Interactor& source) override;

    Transform* StandPoint() const { return standPoint.Get(); }
    bool RawZoneContains(const Vec3& worldPoint) const;
    static bool InsideBox(const BoxCollider* box, const Vec3& worldPoint, float margin);
    /// Potatoes in the box that can be taken and are not yet clean at `threshold`.
    int CountRaw(float peeledThreshold) const;
    /// The centre of the box's top face; the bench itself without a box.
    Vec3 PourAnchor() const;
    bool RaycastRawZone(const Ray& ray, float maxDistance, float& distance) const;
    static Workstation* FindAimedRawZone(const Ray& ray, float maxDistance, float& distance);

    /// The raw potato in the box nearest `nearPoint`; null when there is none.
    PotatoInstance* TakeNextRaw(float peeledThreshold, const Vec3& nearPoint) const;
    void PlaceClean(PotatoInstance& potato, bool playSound);
    /// Releases `potato` so that it lands on `landing` after the toss's time.
    void Toss(PotatoInstance& potato, const Vec3& landing, bool playSound);
    /// An unfinished potato back into a slot, or beside the bench when the box is full.
    void PlaceRaw(PotatoInstance& potato);
    /// A raw potato of a restored shift, parked where it lies: it takes up its slot like any other.
    void SeatRestored(PotatoInstance& potato);
    /// The bucket pours into free slots with it; false leaves the potato carried.
    bool TryPlaceCarriedRaw(PotatoInstance& potato);
    static void ReleaseRawAt(PotatoInstance& potato, const Vec3& drop);
    bool TryFindRawDrop(const PotatoInstance* incoming, Vec3& drop, PotatoInstance*& support);
    Vec3 FindRawOverflowDrop() const;

private:
    struct RawPlacement {
        Ref<PotatoInstance> potato;
        Vec3 start{0.0f}, target{0.0f};
        Quat startRotation{1, 0, 0, 0}, targetRotation{1, 0, 0, 0};
        float elapsed = 0, duration = 0;
        Ref<PotatoInstance> support;
        bool needsSupport = false;
    };

    void Enabled() override;
    void Disabled() override;
    void Frame() override;
    void ParkRaw(PotatoInstance& potato, const Vec3& target, PotatoInstance* support, bool animate);
    void AdvancePlacements();
    void CaptureRaw();
    bool IsRawStock(const PotatoInstance& potato, float threshold) const;
    /// Potatoes of another world (a second game in the same process) are never this bench's stock.
    bool InWorldOf(const PotatoInstance& potato) const;
    RawSlotGrid Grid() const;

    static inline std::vector<Workstation*> s_all;
    std::vector<RawPlacement> _placements;
    std::vector<Vec3> _occupied;
    std::vector<PotatoInstance*> _occupants;
};
