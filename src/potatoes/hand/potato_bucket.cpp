/*
 * Collects loose potatoes one at a time while attack is held and pours them into the bench under
 * the crosshair. A scooped potato stays a live object: it is parented to the bucket model with its
 * renderers off, while a prop in the matching fill slot stands for it. The stock works as a stack
 * whose size picks the slot to show or hide, so stock and props must change together. Frame drives
 * both actions, and the pour target is looked up at most once a frame.
 */
#include "potatoes/hand/potato_bucket.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/scene_physics.h"
#include "engine/render/mesh_renderer.h"
#include "frame/input/player_input_reader.h"
#include "frame/modal_panels.h"
#include "frame/player/physics_lookup.h"
#include "frame/player/player.h"
#include "potatoes/hand/potato_puller.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/workstation/workstation.h"

namespace {

// One-time traces, for the life of the application.
bool s_loggedFirstScoop = false, s_loggedFirstPour = false;

/// Whether nothing but the potato itself lies on the line from the eye to it.
bool InClearView(const Vec3& eye, const PotatoInstance& potato) {
    const Vec3 toward = potato.Owner().Position() - eye;
    const float distance = glm::length(toward);
    // An eye exactly at the potato has no direction to cast along, and the division below would
    // fail.
    if (distance <= 0) return true;
    const auto hit = PhysicsLookup::Raycast(eye, toward / distance, distance,
                                            {Layers::AllBut(Layers::IgnoreRaycast), QueryTriggers::Ignore});
    // The collider may sit on a child, so the potato is sought among its parents. Hitting the
    // potato itself counts as a clear view.
    return !hit || (hit->collider && hit->collider->Owner().GetComponentInParent<PotatoInstance>() == &potato);
}

}  // namespace

Event<int32_t>& PotatoBucket::OnAnyCollected() {
    // Created on the first call and shared by all buckets, so a listener needs no particular one.
    static Event<int32_t> collected;
    return collected;
}

void PotatoBucket::Wake() {
    // References set beforehand are kept; only empty ones are filled in.
    if (!player) player = Owner().GetComponentInParent<Player>();
    if (!model) model = Owner();
    for (size_t i = 0; i < fillSlots.size(); ++i) ShowSlot(i, false);
}

// Clears the wait, so a bucket enabled again can scoop at once.
void PotatoBucket::Disabled() { _scoopAt = 0; }

Transform* PotatoBucket::Camera() const { return player ? player->Camera() : nullptr; }

bool PotatoBucket::CanAct() const {
    return player && Camera() && player->input && player->ControlsEnabled() && !ModalPanels::AnyOpen();
}

void PotatoBucket::Frame() {
    if (!CanAct()) return;
    PlayerInputReader& input = player->Input();
    if (input.Pressed(PlayerAction::PeelRotate) && !_stock.empty()) PourIntoBench();
    if (input.Held(PlayerAction::Attack) && !IsFull() && Time::Now() >= _scoopAt) {
        // The wait starts before the search, so an attempt that finds nothing also uses up its
        // interval. A rate of 4 gives 0.25 s; rates below 1 count as 1, so the wait is at most a
        // second.
        _scoopAt = Time::Now() + 1.0 / std::max(collectRate, 1.0f);
        ScoopLoose();
    }
}

Workstation* PotatoBucket::FindPourTarget() {
    if (_pourTargetFrame == Time::FrameCount()) return _pourTarget.Get();
    // Stamped before the tests below, so a refusal is remembered too and later calls in this frame
    // get null.
    _pourTargetFrame = Time::FrameCount();
    _pourTarget.Reset();
    if (!IsActiveAndEnabled() || !pourOverTarget || !CanAct() || _stock.empty()) return nullptr;
    const Transform& camera = *Camera();
    float distance = 0;
    _pourTarget = Workstation::FindAimedRawZone(Ray{camera.Position(), camera.Forward()}, targetPourRange, distance);
    return _pourTarget.Get();
}

PotatoInstance* PotatoBucket::FindScoopable() const {
    const Transform* camera = Camera();
    if (!camera) return nullptr;
    const Vec3 eye = camera->Position(), ahead = camera->Forward();
    // Begins as the range limit and shrinks to the nearest potato accepted so far.
    float best = collectRange;
    PotatoInstance* choice = nullptr;
    for (PotatoInstance* potato : PotatoInstance::All()) {
        if (!potato->CanInteract() || !potato->Body() || PotatoPuller::IsAnyPulling(potato)) continue;
        const Vec3 offset = potato->Owner().Position() - eye;
        const float along = glm::dot(ahead, offset);
        // The second length is the distance from the view line, so the search covers a cylinder
        // and not a cone. A potato 2 m ahead and 0.3 m aside has an along of 2 and passes with a
        // radius of at least 0.3.
        if (along <= 0 || along >= best || glm::length(offset - ahead * along) > collectRadius) continue;
        // The ray is cast last, for candidates that would win. A hidden potato leaves the best
        // distance alone, so a visible one farther away can still be chosen.
        if (InClearView(eye, *potato)) choice = potato, best = along;
    }
    return choice;
}

void PotatoBucket::ScoopLoose() {
    PotatoInstance* potato = FindScoopable();
    if (!potato) return;
    // Pile potatoes rest kinematic; one that came out of the bucket so would hang in the air when the
    // bench tosses it, so every scooped potato leaves the bucket dynamic.
    potato->TakeFromRest();
    potato->BeginCarry();
    potato->Owner().SetParent(model.Get(), true);
    potato->Owner().SetLocalPosition(Vec3(0));
    _stock.emplace_back(potato);
    // The new potato is already in the stock, so its slot is the size less one.
    ShowSlot(_stock.size() - 1, true);
    ShowRenderers(*potato, false);
    if (!s_loggedFirstScoop) {
        s_loggedFirstScoop = true;
        Log::Info("[Android session] Bucket scooped live potato {0}, held {1}.", potato->InstanceId(), StoredCount());
    }
    OnAnyCollected().Raise(1);
}

void PotatoBucket::PourIntoBench() {
    Workstation* target = FindPourTarget();
    if (!target) return;
    int poured = 0;
    while (!_stock.empty()) {
        if (PotatoInstance* potato = _stock.back().Get()) {
            // A refusal ends the pour before anything changes for this potato: it stays hidden in
            // the stock with its prop, as do those below it.
            if (!target->TryPlaceCarriedRaw(*potato)) break;
            ShowRenderers(*potato, true);
            ++poured;
        }
        // Must come before the pop, while the size still names this slot. Entries whose potato is
        // gone are also cleared here, but not counted as poured.
        ShowSlot(_stock.size() - 1, false);
        _stock.pop_back();
    }
    if (poured == 0 || s_loggedFirstPour) return;
    s_loggedFirstPour = true;
    Log::Info("[Android session] Bucket poured {0} potatoes into {1}, {2} still held.", poured, target->Name(),
              StoredCount());
}

void PotatoBucket::ShowSlot(size_t index, bool shown) {
    // The stock may hold more potatoes than there are props; the extra ones simply show none.
    if (index >= fillSlots.size()) return;
    if (Transform* prop = fillSlots[index].Get()) prop->SetActive(shown);
}

void PotatoBucket::ShowRenderers(PotatoInstance& potato, bool shown) {
    std::vector<MeshRenderer*> renderers;
    potato.Owner().GetComponentsInChildren(renderers, true);
    for (MeshRenderer* renderer : renderers) renderer->SetEnabled(shown);
}
