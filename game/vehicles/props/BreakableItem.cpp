/*
 * Breaks a prop in place, either from a vehicle collision that passes a momentum test or from a
 * direct push. Both paths free the body before pushing it, play the sound, tell the subscribers
 * and leave the prop lying until its delayed destruction.
 */
#include "game/vehicles/props/BreakableItem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/core/services/Tags.h"

namespace game {

namespace {
// Caps the push, not the break test: the largest impulse is 40000 / 50 = 800.
constexpr float kMaxMomentum = 40000.0f;
constexpr float kImpulseDivisor = 50.0f;
}  // namespace

void BreakableItem::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (broken || !other || !other->CompareTag(Tags::Vehicle))
        return;
    engine::Rigidbody* vehicleBody = collision.rigidbody();
    // A 1500 kg vehicle at a relative speed of 4 gives 6000, which breaks the prop with an impulse
    // of 120. A vehicle without a rigid body counts as 0 and breaks nothing.
    const float momentum =
        collision.relativeVelocity().magnitude() * (vehicleBody ? vehicleBody->mass() : 0.0f);
    if (momentum <= BreakMomentum)
        return;
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        // A kinematic body ignores forces, so this must come before AddForce.
        body->SetIsKinematic(false);
        // The prop flies along the view, whichever way the vehicle came from.
        engine::Camera* camera = engine::Camera::main();
        const engine::Vector3 direction = camera ? camera->transform()->forward() : engine::Vector3::zero;
        body->AddForce(direction * std::min(momentum, kMaxMomentum) / kImpulseDivisor,
                       engine::ForceMode::Impulse);
    }
    if (auto* audio = GetComponent<engine::AudioSource>())
        audio->Play();
    broken = true;
    RaiseBreaked();
    Destroy(gameObject(), DestroyTime);
}

void BreakableItem::DestroyByForce(const engine::Vector3& force, float massModifier) {
    auto* body = GetComponentInChildren<engine::Rigidbody>(true);
    if (body)
        body->SetIsKinematic(false);
    if (auto* audio = GetComponentInChildren<engine::AudioSource>(true))
        audio->Play();
    // A mass of 20 with a modifier of 0.5 gives a factor of 10, so the force is applied at its
    // full value.
    const float factor = massModifier > 0.0f && body ? body->mass() * massModifier : 1.0f;
    if (body)
        body->AddForce(force * factor / 10.0f, engine::ForceMode::Force);
    RaiseBreaked();
    Destroy(gameObject(), DestroyTime);
}

void BreakableItem::RaiseBreaked() {
    Breaked.Raise(this);
    Breaked.Clear();
}

}  // namespace game
