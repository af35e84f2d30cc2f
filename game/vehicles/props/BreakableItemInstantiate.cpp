/*
 * Swaps an intact prop for a broken copy at the same pose. Vehicle hits and laser damage meet in
 * Swap, which pushes the pieces along the view, while an outside push goes through DestroyByForce
 * and is passed on to the pieces. Both set the broken flag before anything else, so a prop is
 * replaced once however many hits arrive before it is destroyed.
 */
#include "game/vehicles/props/BreakableItemInstantiate.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/data/Field.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/Tags.h"

namespace game {

namespace {
constexpr float kMaxMomentum = 40000.0f;
// Stands in for a vehicle's momentum and gives the pieces an impulse of 20000 / 50 = 400.
constexpr float kLaserMomentum = 20000.0f;
constexpr float kTankObjectShare = 0.125f;
constexpr float kImpulseDivisor = 50.0f;
}  // namespace

void BreakableItemInstantiate::Describe(engine::TypeBuilder<BreakableItemInstantiate>& t) {
    engine::Field(t, "tankObject", &BreakableItemInstantiate::tankObject);
    engine::Field(t, "Prefab", &BreakableItemInstantiate::Prefab);
}

void BreakableItemInstantiate::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (broken || !other || !other->CompareTag(Tags::Vehicle))
        return;
    engine::Rigidbody* vehicleBody = collision.rigidbody();
    float momentum = collision.relativeVelocity().magnitude() * (vehicleBody ? vehicleBody->mass() : 0.0f);
    // The share lowers both the test and the push. A 2000 kg vehicle at 20 gives 40000, counted as
    // 5000: enough to break, with an impulse of 100. A heavy prop thus needs more than 32000.
    if (tankObject)
        momentum *= kTankObjectShare;
    if (momentum <= BreakMomentum)
        return;
    // Done before Swap looks at Prefab, so a prop without a template still turns dynamic when hit
    // hard.
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->SetIsKinematic(false);
    Swap(std::min(momentum, kMaxMomentum));
}

// Goes straight to Swap, so neither the momentum threshold nor the heavy prop's share applies.
void BreakableItemInstantiate::OnLaserDamage() {
    Swap(kLaserMomentum);
}

void BreakableItemInstantiate::Swap(float momentum) {
    if (!Prefab || broken)
        return;
    // Set before the subscribers run, so a hit or push they cause on this prop returns at the
    // check above.
    broken = true;
    engine::GameObject* pieces = MakeBroken();
    RaiseBreaked();
    // The pieces fly along the view, whichever way the hit came from.
    if (auto* body = CustomUnityExtensions::GetComponentSafe<engine::Rigidbody>(pieces)) {
        engine::Camera* camera = engine::Camera::main();
        const engine::Vector3 direction = camera ? camera->transform()->forward() : engine::Vector3::zero;
        body->AddForce(direction * momentum / kImpulseDivisor, engine::ForceMode::Impulse);
    }
    if (auto* audio = pieces->GetComponent<engine::AudioSource>())
        audio->Play();
    Destroy(gameObject());
}

void BreakableItemInstantiate::DestroyByForce(const engine::Vector3& force, float massModifier) {
    // A prop already replaced (by an earlier push in the same frame) makes no second set of pieces.
    if (!Prefab || broken)
        return;
    broken = true;
    engine::GameObject* pieces = MakeBroken();
    RaiseBreaked();
    // Pieces with a Prefab of their own are replaced in turn and pass the push further; the chain
    // ends at pieces without the component or without a Prefab.
    if (auto* breakable = pieces->GetComponent<BreakableItemInstantiate>())
        breakable->DestroyByForce(force, massModifier);
    Destroy(gameObject());
}

engine::GameObject* BreakableItemInstantiate::MakeBroken() {
    return engine::Instantiate(Prefab.get(), transform()->position(), transform()->rotation());
}

void BreakableItemInstantiate::RaiseBreaked() {
    Breaked.Raise(this);
    Breaked.Clear();
}

}  // namespace game
