/*
 * Subscribes to the mover's contacts on waking and gives light dynamic bodies an impulse, tilted
 * slightly upward.
 */
#include "frame/player/player_body_pusher.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "frame/player/physics_lookup.h"
#include "frame/player/player_move.h"

void PlayerBodyPusher::Wake() {
    if (PlayerMove* move = GetComponent<PlayerMove>())
        _contacts = move->OnMoved.Subscribe([this](const std::vector<ControllerHit>& hits) {
            for (const ControllerHit& hit : hits) OnContact(hit);
        });
}

void PlayerBodyPusher::OnContact(const ControllerHit& contact) {
    const Collider* collider = PhysicsLookup::ColliderOf(contact.collider);
    const RigidBody* rigidBody = collider ? collider->AttachedBody() : nullptr;
    PhysicsBody* body = rigidBody ? rigidBody->Body() : nullptr;
    if (!body || body->Type() != BodyType::Dynamic || body->Mass() > maxMass) return;
    const Vec3 d = contact.moveDirection;
    // Skips nearly vertical moves, with a horizontal part under about 0.03, and so never
    // normalises a zero vector.
    if (d.x * d.x + d.z * d.z < 0.001f) return;
    const Vec3 direction = glm::normalize(glm::normalize(Vec3(d.x, 0, d.z)) + Math::Up * 0.3f);
    // The speed test stops repeated contacts from adding up without end. An impulse of 1.6 gives a
    // 0.5 kg body 3.2 m/s.
    if (glm::length(body->Velocity()) < pushSpeed) body->AddForce(direction * pushSpeed, ForceMode::Impulse);
}
