/*
 * Offers the bench for interaction, hands it to the peel session, decides which potatoes count as
 * raw stock, aims at the raw box and throws finished potatoes in an arc. CountRaw and TakeNextRaw
 * share the IsRawStock test, so with the same threshold they agree on what is left. Enabled and
 * Disabled maintain the static list that FindAimedRawZone searches, and Disabled also lets go of
 * the potatoes parked here.
 */
#include "potatoes/peeling/workstation/workstation.h"

#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/scene_physics.h"
#include "engine/scene/scene.h"
#include "frame/loc.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/session/peel_completion.h"
#include "potatoes/peeling/session/peel_session.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
Vec2 InsideUnitCircle() {
    // The square root spreads points evenly over the area; a plain random radius would put half of
    // them in the inner quarter of the disc.
    const float angle = Random::Range(0, 2 * Math::Pi), radius = std::sqrt(Random::Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}
}  // namespace

std::string Workstation::DefaultDisplayName() const { return Loc::Text(Loc::UI("object.workstation")); }
std::string Workstation::Prompt() const { return Loc::Text(Loc::UI("interact.start_peeling")); }

bool Workstation::CanInteract() const {
    const PeelSession* session = PeelSession::Instance();
    return session && !session->IsActive() && CountRaw(session->CompleteThreshold()) > 0;
}

void Workstation::OnInteract(Interactor&) {
    if (PeelSession* session = PeelSession::Instance()) session->BeginAtStation(*this);
}

void Workstation::Enabled() { s_all.push_back(this); }

void Workstation::Disabled() {
    std::erase(s_all, this);
    // Unparking has to come before the clear, because this list is the bench's record of what it
    // parked. References that no longer resolve are skipped.
    for (RawPlacement& placement : _placements)
        if (PotatoInstance* potato = placement.potato.Get()) potato->Unpark();
    _placements.clear();
}

bool Workstation::InsideBox(const BoxCollider* box, const Vec3& worldPoint, float margin) {
    if (!box) return false;
    const Vec3 local = box->Owner().InverseTransformPoint(worldPoint) - box->center;
    // The margin is added in box-local units, so 0.1 on an axis scaled by 2 reaches 0.2 m in the
    // world.
    const Vec3 reach = box->size * 0.5f + Vec3(margin);
    return std::abs(local.x) <= reach.x && std::abs(local.y) <= reach.y && std::abs(local.z) <= reach.z;
}

bool Workstation::RawZoneContains(const Vec3& worldPoint) const {
    return InsideBox(rawZone.Get(), worldPoint, rawZoneMargin);
}

bool Workstation::InWorldOf(const PotatoInstance& potato) const {
    const Scene* own = Owner().OwnerScene();
    const Scene* theirs = potato.Owner().OwnerScene();
    // A bench or potato without a scene belongs to no world and never matches.
    return own && theirs && &own->OwnerWorld() == &theirs->OwnerWorld();
}

bool Workstation::IsRawStock(const PotatoInstance& potato, float threshold) const {
    // Only the potato's position is tested, so one that merely overlaps the box from outside is
    // not stock.
    return InWorldOf(potato) && potato.CanInteract() && RawZoneContains(potato.Owner().Position()) &&
           !PeelCompletion::IsCleanForBench(&potato, threshold);
}

int Workstation::CountRaw(float peeledThreshold) const {
    return int(std::count_if(PotatoInstance::All().begin(), PotatoInstance::All().end(),
                             [&](const PotatoInstance* p) { return p && IsRawStock(*p, peeledThreshold); }));
}

// Only selects: the potato stays where it is, and a second call returns it again unless something
// has changed in between.
PotatoInstance* Workstation::TakeNextRaw(float peeledThreshold, const Vec3& nearPoint) const {
    PotatoInstance* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (PotatoInstance* potato : PotatoInstance::All()) {
        if (!potato || !IsRawStock(*potato, peeledThreshold)) continue;
        const Vec3 offset = potato->Owner().Position() - nearPoint;
        const float d2 = glm::dot(offset, offset);
        if (d2 < bestDistance) best = potato, bestDistance = d2;
    }
    return best;
}

Vec3 Workstation::PourAnchor() const {
    const BoxCollider* box = rawZone.Get();
    if (!box) return Owner().Position();
    return box->Owner().TransformPoint(box->center + Vec3(0, box->size.y / 2, 0));
}

bool Workstation::RaycastRawZone(const Ray& ray, float maxDistance, float& distance) const {
    distance = 0;
    const BoxCollider* box = rawZone.Get();
    if (!box) return false;
    const Transform& frame = box->Owner();
    const Vec3 origin = frame.InverseTransformPoint(ray.origin) - box->center;
    // Transforming a second point on the ray and subtracting the origin carries the box's rotation
    // and scale into the direction.
    Vec3 direction = frame.InverseTransformPoint(ray.origin + ray.direction) - box->center - origin;
    const float length = glm::length(direction);
    // A ray without length keeps a zero direction, and the loop then only asks whether its origin
    // is inside the box.
    direction = length < 0.00001f ? Vec3(0.0f) : direction / length;
    const Vec3 half = box->size * 0.5f;
    // Starting at 0 rejects boxes behind the ray and gives distance 0 when the origin is inside.
    float near = 0, far = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces would divide by almost zero; it can only hit if it
        // already runs between them.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (std::abs(origin[axis]) > half[axis]) return false;
            continue;
        }
        float a = (-half[axis] - origin[axis]) / direction[axis], b = (half[axis] - origin[axis]) / direction[axis];
        if (a > b) std::swap(a, b);
        // Keeps the stretch of the ray inside all axes so far: half size 1, origin -3 and
        // direction +1 give 2 to 4.
        near = std::max(near, a), far = std::min(far, b);
        if (near > far) return false;
    }
    // Measured in the world again, since local lengths are not metres in a scaled box. The
    // distance is written even when it exceeds the limit and the result is false.
    const Vec3 hit = frame.TransformPoint(origin + direction * near + box->center);
    distance = glm::distance(hit, ray.origin);
    return distance <= maxDistance;
}

Workstation* Workstation::FindAimedRawZone(const Ray& ray, float maxDistance, float& distance) {
    distance = maxDistance;
    Workstation* found = nullptr;
    for (Workstation* bench : s_all) {
        float d = 0;
        // The best distance so far is the next bench's limit, so a later one wins only if it is as
        // near or nearer.
        if (bench && bench->RaycastRawZone(ray, distance, d)) found = bench, distance = d;
    }
    return found;
}

void Workstation::PlaceClean(PotatoInstance& potato, bool playSound) {
    const Vec3 base = cleanPoint ? cleanPoint->Position() : Owner().Position();
    const Vec2 r = InsideUnitCircle() * cleanScatterRadius;
    Toss(potato, base + Vec3(r.x, cleanDropHeight, r.y), playSound);
}

void Workstation::Toss(PotatoInstance& potato, const Vec3& landing, bool) {
    potato.Owner().SetParent(nullptr, true);
    const float t = std::max(cleanTossDuration, 0.1f);
    ScenePhysics* physics = ScenePhysics::Current();
    const Vec3 g = physics ? physics->Physics().Gravity() : Vec3(0, -9.81f, 0);
    // Solves landing = position + v * t + g * t² / 2 for v: 2 m away at equal height with t = 1
    // and gravity 9.81 needs 2 m/s across and 4.905 m/s up. The floor on t keeps the division
    // finite.
    potato.OnReleased((landing - potato.Owner().Position() - 0.5f * g * t * t) / t);
}
