/*
 * Asks Bullet what touches each tracked trigger and compares the answer with the occupants kept
 * from the last update. Occupants runs the contact query through OccupantCollector and returns a
 * sorted list without repeats. Update merges that list with the stored one into enter, stay and
 * exit reports, stores it, and then raises the events. The merge depends on both lists being
 * sorted.
 */
#include "engine/physics/trigger_tracker.h"

#include "engine/physics/bullet_bridge.h"
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

using namespace BulletBridge;

namespace {
/// Collects the solid colliders that touch a trigger. Scenery does not fill a trigger that never moves.
struct OccupantCollector : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld& world;
    const btCollisionObject& trigger;
    std::vector<ColliderId> found;

    OccupantCollector(const PhysicsWorld& owner, const btCollisionObject& object) : world(owner), trigger(object) {}

    // Replaces Bullet's own group and mask test, so collision filters play no part here. Other
    // triggers are never counted.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& other = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (IsTrigger(other)) return false;
        return !(trigger.isStaticObject() && other.isStaticObject());
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstIndex,
                             const btCollisionObjectWrapper* second, int, int secondIndex) override {
        // Bullet also reports points where the shapes are close but still apart, which have a
        // positive distance.
        if (point.getDistance() > 0) return 0;
        // Bullet may pass the pair in either order, so the trigger is recognised by address, and
        // the other object is taken together with the index from its own side.
        const bool triggerFirst = first->getCollisionObject() == &trigger;
        const btCollisionObject& other = *(triggerFirst ? second : first)->getCollisionObject();
        const ColliderId id = world.ColliderOf(other, triggerFirst ? secondIndex : firstIndex);
        if (id) found.push_back(id);
        // One collider may add itself here once for each contact point; Occupants removes the
        // repeats.
        return 0;
    }
};
}  // namespace

void TriggerTracker::Forget(ColliderId collider) {
    _inside.erase(collider);
    // Erasing keeps the rest of each list in order, as the merge in Update needs.
    for (auto& [trigger, occupants] : _inside) std::erase(occupants, collider);
}

std::vector<ColliderId> TriggerTracker::Occupants(ColliderId trigger) const {
    const PhysicsCollider* collider = _world.Collider(trigger);
    // A trigger that is gone or has no object of its own counts as empty, so Update reports an
    // exit for whatever it held before.
    if (!collider || !collider->Own()) return {};
    OccupantCollector collector(_world, *collider->Own());
    _world.Native().contactTest(collider->Own(), collector);
    std::sort(collector.found.begin(), collector.found.end());
    collector.found.erase(std::unique(collector.found.begin(), collector.found.end()), collector.found.end());
    return collector.found;
}

void TriggerTracker::Update() {
    enum class Change { Enter, Stay, Exit };
    struct Report {
        Change change;
        ColliderId trigger, other;
    };
    std::vector<Report> reports;
    for (auto& [trigger, before] : _inside) {
        std::vector<ColliderId> now = Occupants(trigger);
        size_t old = 0, fresh = 0;
        while (old < before.size() || fresh < now.size()) {
            // The smaller id is handled first. With before {2, 5} and now {5, 7}, 2 is only in the
            // old list and exits, 5 is in both and stays, and 7 is only in the new list and
            // enters.
            if (fresh == now.size() || (old < before.size() && before[old] < now[fresh])) {
                reports.push_back({Change::Exit, trigger, before[old++]});
            } else if (old == before.size() || now[fresh] < before[old]) {
                reports.push_back({Change::Enter, trigger, now[fresh++]});
            } else {
                reports.push_back({Change::Stay, trigger, now[fresh++]});
                ++old;
            }
        }
        before = std::move(now);
    }
    // Handlers run once every trigger is counted, so that they may add or remove colliders freely.
    for (const Report& report : reports) {
        const Event<ColliderId, ColliderId>& event = report.change == Change::Enter  ? _world.TriggerEntered
                                                     : report.change == Change::Stay ? _world.TriggerStayed
                                                                                     : _world.TriggerExited;
        event.Raise(report.trigger, report.other);
    }
}
