// HelicopterCrashAnimation: a helicopter whose health reaches zero falls: it takes gravity and drag,
// tumbles, shows its rotor fire and can no longer be entered; it explodes 5 s later, or at once on a hard
// hit (a contact impulse per mass above 5), throwing out and killing whoever flies it, and its wreck is
// removed 45 s later.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/services/DurationTimer.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace game {

class Health;
class VehicleComponents;
class WreckDestroyer;

class HelicopterCrashAnimation : public engine::MonoBehaviour {
public:
    static constexpr float ExplosionImpuls = 5.0f;

    float rigidbodyDrag = 0.1f;
    float rigidbodyAngularDrag = 0.1f;
    float explosionDelay = 5.0f;
    engine::Ref<engine::GameObject> rotorFireGO;

    bool Running() const { return running; }
    bool Exploded() const { return exploded; }

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    static void Describe(engine::TypeBuilder<HelicopterCrashAnimation>& t);

private:
    void StartFall();
    void Explode();

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<Health> health;
    engine::Ref<engine::Component> explosion;  // the IExplosion, held by its component
    engine::Ref<VehicleComponents> vehicleComponents;
    engine::Ref<WreckDestroyer> wreckDestroyer;
    DurationTimer explosionTimer;
    bool running = false;
    bool exploded = false;
};

}  // namespace game
