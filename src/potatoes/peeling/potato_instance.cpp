/*
 * Runs a potato through its handling states. Parking and grabbing each make the body kinematic and
 * remember what it was before, and the matching call restores it. A grab undoes parking first, so
 * that it remembers the state from before the parking. Carrying reuses grab and release under a
 * different flag. In the hand a convex peel collider, made once, can stand in for the rest
 * collider, and ResetRuntimeState brings a used potato back to its rest look.
 */
#include "potatoes/peeling/potato_instance.h"

#include "engine/core/time.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "frame/loc.h"

namespace {

const LocalizedString NameKey{"UI", "object.potato"};

}  // namespace

std::string PotatoInstance::DefaultDisplayName() const { return Loc::Text(NameKey); }

std::string PotatoInstance::Prompt() const { return Loc::Text(IsFrozen() ? frozenPrompt : prompt); }

// Parking does not stop a potato from being taken. Frost does from the threshold on: 0.34 passes,
// 0.35 does not.
bool PotatoInstance::CanInteract() const { return !_isHeld && !_isCarried && !worldPeelOnly && !IsFrozen(); }

void PotatoInstance::OnInteract(Interactor& source) {
    if (s_handPeel) s_handPeel(source, *this);
}

void PotatoInstance::Park() {
    RigidBody* body = Body();
    // A second Park would record the parked state as the original one, and Unpark would then leave
    // a dynamic body kinematic.
    if (_isParked || !body || _isHeld || _isCarried) return;
    _kinematicBeforePark = body->IsKinematic();
    if (!_kinematicBeforePark) {
        if (PhysicsBody* live = body->Body()) {
            live->SetVelocity(Vec3(0));
            live->SetAngularVelocity(Vec3(0));
        }
        body->SetKinematic(true);
    }
    _isParked = true;
}

void PotatoInstance::Unpark() {
    if (!_isParked) return;
    _isParked = false;
    if (RigidBody* body = Body()) body->SetKinematic(_kinematicBeforePark);
}

void PotatoInstance::TakeFromRest() {
    Unpark();
    RigidBody* body = Body();
    if (!body) return;
    // Unpark may have put back a kinematic state, as for a potato that already rested that way, so
    // the body is made dynamic after it.
    body->SetKinematic(false);
    if (PhysicsBody* live = body->Body()) {
        live->SetVelocity(Vec3(0));
        live->SetAngularVelocity(Vec3(0));
    }
}

void PotatoInstance::OnGrabbed() {
    if (_isHeld) return;
    Unpark();
    _isHeld = true;
    if (RigidBody* body = Body()) {
        _kinematicBeforeGrab = body->IsKinematic();
        _interpolationBeforeGrab = body->interpolate;
        body->SetKinematic(true);
        body->interpolate = false;
        if (PhysicsBody* live = body->Body()) live->SetInterpolate(false);
    }
    if (useMeshColliderWhilePeeling) EnsurePeelCollider();
    // The leading :: names the class, which the member function Collider hides here. The trigger
    // flag is saved before either branch, for OnReleased to put back.
    if (::Collider* rest = RestCollider()) {
        _colliderWasTrigger = rest->isTrigger;
        if (_peelCollider) {
            rest->SetEnabled(false);
        } else {
            rest->isTrigger = true;
            rest->Refresh();
        }
    }
    // Each attach cooks the hull for the physics, so the peel collider is attached once, as a trigger.
    if (MeshCollider* peel = PeelCollider()) {
        const bool wasAttachedAsTrigger = peel->IsEnabled() && peel->isTrigger;
        peel->isTrigger = true;
        // Enabling comes after the flag is set, so the collider attaches as a trigger. One already
        // enabled is refreshed only if it was solid, which spares a needless cook.
        if (!peel->IsEnabled())
            peel->SetEnabled(true);
        else if (!wasAttachedAsTrigger)
            peel->Refresh();
    }
}

void PotatoInstance::OnReleased(const Vec3& velocity) {
    if (!_isHeld) return;
    _isHeld = false;
    if (MeshCollider* peel = PeelCollider()) peel->SetEnabled(false);
    if (::Collider* rest = RestCollider()) {
        rest->SetEnabled(true);
        rest->isTrigger = _colliderWasTrigger;
        rest->Refresh();
    }
    RigidBody* body = Body();
    if (!body) return;
    body->SetKinematic(_kinematicBeforeGrab);
    body->interpolate = _interpolationBeforeGrab;
    PhysicsBody* live = body->Body();
    if (!live) return;
    live->SetInterpolate(_interpolationBeforeGrab);
    // The velocity goes in once the old body state is back; a body that was kinematic before the
    // grab gets none.
    if (!body->IsKinematic()) live->SetVelocity(velocity);
}

void PotatoInstance::BeginCarry() {
    if (!CanInteract()) return;
    OnGrabbed();
    // OnGrabbed has set the held flag; it is swapped for the carried one.
    _isHeld = false;
    _isCarried = true;
}

void PotatoInstance::EndCarry(const Vec3& velocity) {
    if (!_isCarried) return;
    // OnReleased returns at once unless the potato is held, so without this flag the body would
    // stay kinematic and the colliders as the grab left them.
    _isHeld = true;
    _isCarried = false;
    OnReleased(velocity);
}

void PotatoInstance::EnsurePeelCollider() {
    if (_peelCollider) return;
    // Convex, and with its points before it joins the body: a moving body takes no other. An uncut
    // carvable potato starts with the few points of its birth hull, which the collider would get next
    // anyway; a hull around every point of the rest mesh costs milliseconds.
    auto made = std::make_unique<MeshCollider>();
    made->convex = true;
    made->isTrigger = true;
    VoxelPotato* voxel = _voxel.Get();
    const std::shared_ptr<const HullMesh> hull = voxel ? voxel->Body().PristineHull() : nullptr;
    if (hull)
        made->SetGeometry(hull->points, hull->triangles);
    else if (const Mesh* mesh = _restMesh.Get(); mesh && mesh->SubMeshCount() > 0)
        made->SetGeometry(mesh->Positions(), mesh->Triangles(0));
    auto& collider = static_cast<MeshCollider&>(Owner().AddComponent(std::move(made)));
    _peelCollider = collider;
    if (voxel) voxel->AttachCollider(collider, hull.get());
}

::Collider* PotatoInstance::Collider() const {
    MeshCollider* peel = PeelCollider();
    return peel && peel->IsEnabled() ? peel : RestCollider();
}

void PotatoInstance::Wake() {
    FindParts();
    _scale.AdoptAuthored(Owner());
}

void PotatoInstance::FindParts() {
    // A second run could take a variant's mesh or a grab's trigger flag for the authored one.
    if (_partsFound) return;
    _partsFound = true;
    _body = GetComponent<RigidBody>();
    _renderer = GetComponent<MeshRenderer>();
    _restCollider = GetComponent<::Collider>();
    _colliderWasTrigger = _restCollider && _restCollider->isTrigger;
    if (MeshRenderer* renderer = _renderer.Get()) {
        _authoredMesh = _restMesh = renderer->mesh;
        if (!renderer->materials.empty()) _authoredMaterial = _baseMaterial = renderer->materials[0].Shared();
    }
    if (RigidBody* body = Body()) {
        body->sleepSpeed = sleepThreshold;
        if (PhysicsBody* live = body->Body())
            live->SetSleepThresholds(sleepThreshold, BodySettings{}.sleepAngularSpeed);
    }
}

void PotatoInstance::Enabled() {
    // The list holds plain pointers, so Disabled has to take this one out again.
    s_all.push_back(this);
    _scale.ResetTransient(Owner());
    SetRim(true);
}

void PotatoInstance::Disabled() { std::erase(s_all, this); }

void PotatoInstance::LateFrame() {
    _scale.Tick(Owner(), Time::Delta());
    // The heap's mesh is given up on the first late frame after the potato stops resting; once
    // there is a carvable body, the rest look is not shown again.
    if (_restingMesh && !LiesResting()) {
        _restingMesh = {};
        if (!_voxel) ShowRestLook(RestMaterial());
    }
}

void PotatoInstance::ResetRuntimeState() {
    // This comes before the flags are cleared: with _isParked already false, Unpark would do
    // nothing and leave the body kinematic.
    Unpark();
    _tracker.reset();
    _comboPopupShown = _isHeld = _isCarried = _isParked = _peelCounted = _deliveryCommitted = false;
    _frost = 0;
    PushFrost();
    SetChar(0);
    _scale.ResetTransient(Owner());
    if (VoxelPotato* voxel = _voxel.Get()) World::Current().Destroy(*voxel);
    _voxel.Reset();
    _restingMesh = {};
    ShowRestLook(_baseMaterial);
    // A grab with a peel collider switched the rest collider off, so it is enabled again. A grab
    // without one only made it a trigger, so there the saved flag is put back.
    if (MeshCollider* peel = PeelCollider()) {
        peel->SetEnabled(false);
        if (::Collider* rest = RestCollider()) rest->SetEnabled(true);
    } else if (::Collider* rest = RestCollider()) {
        rest->isTrigger = _colliderWasTrigger;
        rest->Refresh();
    }
}
