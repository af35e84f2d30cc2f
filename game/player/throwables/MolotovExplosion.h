// MolotovExplosion: the thrown molotov cocktail. It breaks on a hard impact or after its delay: people
// within its radius catch fire, drivers whose collider is inside burn, vehicles (not street vehicles) take
// 150 damage for each of their colliders inside, and the burning puddle with its marks replaces the bottle.
// It breaks once until the pool resets it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/services/DurationTimer.h"
#include "game/core/services/IResetable.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class MolotovExplosion : public engine::MonoBehaviour, public IResetable {
public:
    static constexpr float VehicleDamage = 150.0f;

    float explosionRadius = 10.0f;
    float explosionDelay = 3.0f;
    float minimalExplosionImpulse = 5.0f;
    engine::Ref<engine::GameObject> unbreakedObject;
    engine::Ref<engine::GameObject> explosionObject;
    // The thrower.
    engine::Ref<engine::GameObject> owner;

    bool Exploded() const { return exploded; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void ResetStates() override;

    static void Describe(engine::TypeBuilder<MolotovExplosion>& t);

private:
    void Explode();

    // Runtime state
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::Collider> ownCollider;
    DurationTimer explosionTimer;
    bool exploded = false;
};

}  // namespace game
