/*
 * Applies a blast in a single pass over the colliders in reach when the object is enabled;
 * enabling it again repeats the blast. An object may first play a sound, and is then either taken
 * away as a victim or has its body pushed, not both. A set local to the pass remembers the
 * victims, because one object can have several colliders in reach.
 */
#include "game/player/effects/exploze.h"

#include <unordered_set>

#include "engine/audio/AudioSource.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/core/health/Health.h"
#include "game/core/services/Tags.h"

namespace game {

void exploze::Describe(engine::TypeBuilder<exploze>& t) {
    engine::Field(t, "radius", &exploze::radius);
    engine::Field(t, "power", &exploze::power);
    engine::Field(t, "ragdoly", &exploze::ragdoly);
}

// Names match by prefix, so "Casual3" counts and "OldCasual" does not; vehicles go by tag.
bool exploze::IsVictim(const engine::GameObject* object) {
    const std::string& name = object->name();
    return name.starts_with("Casual") || name.starts_with("Rebel") || object->CompareTag(Tags::Vehicle);
}

// A pooled person or a traffic vehicle leaves as its distance despawner would take it, so its pool keeps
// no dead entry; anything else is destroyed.
void exploze::TakeAway(engine::GameObject* object) {
    if (auto* despawner = object->GetComponent<DestroyGameObject>())
        despawner->Remove();
    else
        engine::Object::Destroy(object);
}

void exploze::OnEnable() {
    const engine::Vector3 position = transform()->position();
    std::unordered_set<const engine::GameObject*> removed;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(position, radius)) {
        // Taking away an earlier victim can end the life of colliders still waiting in this list.
        if (!engine::IsAlive(collider))
            continue;
        engine::GameObject* object = collider->gameObject();
        if (object->name() == "Tessel" || removed.contains(object))
            continue;
        // The list must hold a clip before a random index into it can be drawn.
        if (object->CompareTag("ragdolly") && !ragdoly.empty()) {
            if (auto* audio = object->GetComponent<engine::AudioSource>()) {
                audio->SetClip(ragdoly[engine::Random::Range(0, static_cast<int>(ragdoly.size()))]);
                audio->Play();
            }
        }
        if (object->CompareTag("zniceny"))
            if (auto* audio = object->GetComponent<engine::AudioSource>())
                audio->Play();
        if (IsVictim(object)) {
            // Death is dealt while the object is still in place; after TakeAway it may be pooled
            // or destroyed.
            if (auto* health = object->GetComponent<Health>())
                health->Kill(0);
            removed.insert(object);
            TakeAway(object);
            continue;
        }
        if (engine::Rigidbody* body = collider->attachedRigidbody())
            body->AddExplosionForce(power, position, radius, 3.0f);
    }
}

}  // namespace game
