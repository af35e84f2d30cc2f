/*
 * Runs a helicopter's death in two stages guarded by two one-way flags. Update sees the health run
 * out and calls StartFall, which hands the body to physics and starts the explosion timer. Either
 * that timer or a hard contact in OnCollisionEnter then calls Explode. Neither flag is ever
 * cleared, so each stage happens once per component.
 */
#include "game/vehicles/aircraft/HelicopterCrashAnimation.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/SplineFollower.h"
#include "game/core/health/Health.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/exotic/IExplosion.h"
#include "game/vehicles/damage/WreckDestroyer.h"
#include "game/vehicles/drivers/AbstractVehicleDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

void HelicopterCrashAnimation::Describe(engine::TypeBuilder<HelicopterCrashAnimation>& t) {
    using Self = HelicopterCrashAnimation;
    engine::Field(t, "rigidbodyDrag", &Self::rigidbodyDrag);
    engine::Field(t, "rigidbodyAngularDrag", &Self::rigidbodyAngularDrag);
    engine::Field(t, "explosionDelay", &Self::explosionDelay);
    engine::Field(t, "rotorFireGO", &Self::rotorFireGO);
}

void HelicopterCrashAnimation::Awake() {
    _rigidbody = GetComponent<engine::Rigidbody>();
    audioSource = GetComponent<engine::AudioSource>();
    health = GetComponentInChildren<Health>();
    // The search goes by cast because the interface is kept through a Component reference; the
    // first match wins.
    for (engine::Component* c : GetComponents<engine::Component>())
        if (dynamic_cast<IExplosion*>(c)) {
            explosion = c;
            break;
        }
    vehicleComponents = GetComponent<VehicleComponents>();
    wreckDestroyer = GetComponentInChildren<WreckDestroyer>(true);
    // Held off until Explode enables it, so the wreck's removal cannot begin during the flight or
    // the fall.
    if (wreckDestroyer)
        wreckDestroyer->SetEnabled(false);
}

void HelicopterCrashAnimation::Update() {
    if (!running && health && health->GetCurrentHealth() <= 0.0f)
        StartFall();
    if (explosionTimer.Running() && explosionTimer.Done()) {
        explosionTimer.Stop();
        Explode();
    }
}

void HelicopterCrashAnimation::StartFall() {
    running = true;
    // An AI helicopter leaves its route.
    if (auto* follower = GetComponent<engine::SplineFollower>())
        follower->SetEnabled(false);
    if (gameObject()->CompareTag(Tags::Player)) {
        // The player's helicopter falls through the invisible ground of the flight; a scene without one
        // says so and falls all the same.
        if (engine::GameObject* ground = ServiceLocator::GetGameObject(Tags::HeliGroundCollider, false))
            ground->SetActive(false);
        else
            engine::Debug::LogWarning("The helicopter falls in a scene without a \"HeliGroundCollider\".");
    }
    if (rotorFireGO)
        rotorFireGO->SetActive(true);
    // Kinematic is cleared first: a kinematic body ignores gravity and torque. Rotation is
    // unfrozen before the torque so that it can spin the hull.
    if (engine::Rigidbody* body = _rigidbody.get()) {
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
        body->SetDrag(rigidbodyDrag);
        body->SetAngularDrag(rigidbodyAngularDrag);
        body->SetFreezeRotation(false);
        body->AddRelativeTorque(transform()->up() * 100.0f, engine::ForceMode::Acceleration);
    }
    if (vehicleComponents && vehicleComponents->handleTrigger)
        vehicleComponents->handleTrigger->gameObject()->SetActive(false);
    explosionTimer.Run(explosionDelay);
}

void HelicopterCrashAnimation::OnCollisionEnter(const engine::Collision& collision) {
    // A mass of zero or less is refused here because the next test divides by it.
    if (!running || exploded || !_rigidbody || _rigidbody->mass() <= 0.0f)
        return;
    // Impulse over mass is the change of speed: 6000 on a mass of 1000 gives 6, above the limit of
    // 5, while 4000 gives 4 and the fall goes on.
    if (collision.impulse().magnitude() / _rigidbody->mass() > ExplosionImpuls) {
        explosionTimer.Stop();
        Explode();
    }
}

void HelicopterCrashAnimation::Explode() {
    if (exploded)
        return;
    // Set before the calls below, so a collision they cause cannot start a second explosion.
    exploded = true;
    // The driver is fetched before the kick-off, so the kill still has its target if kicking him
    // off clears the reference.
    if (vehicleComponents)
        if (engine::Transform* driver = vehicleComponents->driver.get()) {
            vehicleComponents->KickOffCurrentDriver(true, false);
            if (auto* driverHealth = driver->GetComponent<Health>())
                driverHealth->Kill(0);
        }
    if (auto* blast = dynamic_cast<IExplosion*>(explosion.get()))
        blast->Explode();
    if (wreckDestroyer)
        wreckDestroyer->SetEnabled(true);
    if (audioSource)
        audioSource->Stop();
}

}  // namespace game
