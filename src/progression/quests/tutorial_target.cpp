/*
 * Keeps a shared list of enabled targets that lookups search by id, in the order of enabling.
 * Enabling, disabling and renaming raise RegistryChanged, while a gate's veto is asked afresh on
 * each lookup, so a changed veto raises nothing here.
 */
#include "progression/quests/tutorial_target.h"

#include "engine/render/mesh_renderer.h"

#include <algorithm>

void TutorialTarget::Wake() {
    for (const auto& component : Owner().Components()) {
        if (const auto* gate = dynamic_cast<const ITutorialTargetGate*>(component.get())) {
            // The first component with the interface decides; further gates on the object are not
            // asked.
            _gate = gate;
            break;
        }
    }
}

void TutorialTarget::Enabled() {
    s_registered.push_back(this);
    s_registryChanged.Raise();
}

void TutorialTarget::Disabled() {
    const auto found = std::find(s_registered.begin(), s_registered.end(), this);
    if (found != s_registered.end()) s_registered.erase(found);
    s_registryChanged.Raise();
}

bool TutorialTarget::IsEligible() const {
    if (!IsActiveAndEnabled()) return false;
    return !_gate || _gate->IsTutorialTargetEligible();
}

std::vector<TutorialTarget*> TutorialTarget::WithId(std::string_view targetId) {
    std::vector<TutorialTarget*> found;
    for (TutorialTarget* target : s_registered) {
        if (target->id == targetId && target->IsEligible()) found.push_back(target);
    }
    return found;
}

TutorialTarget* TutorialTarget::TryGet(std::string_view targetId) {
    for (TutorialTarget* target : s_registered) {
        if (target->id == targetId && target->IsEligible()) return target;
    }
    return nullptr;
}

Vec3 TutorialTarget::MarkerPosition() const {
    const Transform& at = Anchor();
    if (anchorToBounds) {
        std::vector<MeshRenderer*> renderers;
        at.GetComponentsInChildren(renderers);
        Bounds drawn;
        for (const MeshRenderer* renderer : renderers) {
            if (const Mesh* mesh = renderer->SharedMesh())
                drawn.Encapsulate(mesh->GetBounds().Transformed(renderer->Owner().LocalToWorld()));
        }
        // With bounds topping out at 1.5 and a markerHeight of 0.6, the marker stands at 2.1 over
        // their centre. Without any mesh the bounds stay empty and the pivot below is used.
        if (!drawn.IsEmpty()) return {drawn.Center().x, drawn.max.y + markerHeight, drawn.Center().z};
    }
    return at.Position() + Vec3(0, markerHeight, 0);
}

void TutorialTarget::SetId(std::string targetId) {
    if (targetId == id) return;
    id = std::move(targetId);
    // A disabled target is not in the list, so its new id matters only once Enabled raises the
    // event.
    if (IsActiveAndEnabled()) s_registryChanged.Raise();
}
