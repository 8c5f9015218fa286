// The bucket tool: holding attack scoops loose potatoes one at a time from the centre of view, at a set
// rate and up to its capacity; the peel-rotate action, with a bench's raw box in view, pours the content
// into the box's free slots. Scooped potatoes stay real potatoes, carried and hidden at the bucket,
// while its slot props show the content.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "potatoes/hand/potato_store.h"

#include <vector>

class Player;
class PotatoInstance;
class Workstation;

class PotatoBucket : public Component, public IPotatoStore, public IRawPotatoHolder {
public:
    Ref<Player> player;       ///< Empty: the player among the parents.
    Ref<Transform> model;     ///< The bucket's visual, which scooped potatoes ride in; empty: this object.
    float collectRange = 0;   ///< Metres along the centre ray.
    float collectRadius = 0;  ///< Metres off the centre ray.
    float collectRate = 0;    ///< Potatoes a second while attack is held; below 1 counts as 1.
    int32_t capacity = 0;
    bool pourOverTarget = false;            ///< Pouring needs a raw box in view.
    float targetPourRange = 0;              ///< Metres to the raw box at most.
    std::vector<Ref<Transform>> fillSlots;  ///< One prop a place in the bucket, in fill order.
    AUTHORED(PotatoBucket, player, model, collectRange, collectRadius, collectRate, capacity, pourOverTarget,
             targetPourRange, fillSlots)

    /// Raised with 1 after each potato scooped by any bucket.
    static Event<int32_t>& OnAnyCollected();

    int32_t StoredCount() const override { return static_cast<int32_t>(_stock.size()); }
    int32_t RawHeld() const override { return StoredCount(); }
    int32_t Capacity() const override { return capacity; }
    bool IsFull() const { return StoredCount() >= Capacity(); }
    const std::vector<Ref<PotatoInstance>>& Stock() const { return _stock; }

    /// The bench whose raw box is in the centre of view within reach while there is something to pour;
    /// worked out once a frame.
    Workstation* FindPourTarget();
    bool HasAimedPourTarget() { return FindPourTarget() != nullptr; }
    void PourIntoBench();
    void ScoopLoose();

private:
    void Wake() override;
    void Disabled() override;
    void Frame() override;
    Transform* Camera() const;
    bool CanAct() const;
    PotatoInstance* FindScoopable() const;
    void ShowSlot(size_t index, bool shown);
    static void ShowRenderers(PotatoInstance& potato, bool shown);

    std::vector<Ref<PotatoInstance>> _stock;  ///< In scoop order.
    double _scoopAt = 0;                      ///< Game time of the next scoop.
    int64_t _pourTargetFrame = -1;
    Ref<Workstation> _pourTarget;
};
