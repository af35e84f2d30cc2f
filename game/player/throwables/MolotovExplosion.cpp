/*
 * Turns a thrown bottle into a fire exactly once per life. OnEnable starts the delay, and either
 * Update, when it runs out, or a hard enough collision calls Explode, which deals out fire and
 * damage, freezes the body and swaps the models. The exploded flag guards against a second
 * trigger, and ResetStates undoes each of these changes so that the object can be thrown again.
 */
#include "game/player/throwables/MolotovExplosion.h"

#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/health/WhoIs.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/player/effects/DecalInstanced.h"
#include "game/player/effects/HumanFireManager.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

void MolotovExplosion::Describe(engine::TypeBuilder<MolotovExplosion>& t) {
    engine::Field(t, "explosionRadius", &MolotovExplosion::explosionRadius);
    engine::Field(t, "explosionDelay", &MolotovExplosion::explosionDelay);
    engine::Field(t, "minimalExplosionImpulse", &MolotovExplosion::minimalExplosionImpulse);
    engine::Field(t, "unbreakedObject", &MolotovExplosion::unbreakedObject);
    engine::Field(t, "explosionObject", &MolotovExplosion::explosionObject);
}

void MolotovExplosion::Awake() {
    body = GetComponent<engine::Rigidbody>();
    ownCollider = GetComponent<engine::Collider>();
}

void MolotovExplosion::OnEnable() {
    explosionTimer.Run(explosionDelay);
}

void MolotovExplosion::Update() {
    if (explosionTimer.Done())
        Explode();
}

// Unity-style collision callbacks can reach a disabled component, so enabled() is tested here. The
// comparison is strict: with the default of 5, an impulse of exactly 5 does not break the bottle.
void MolotovExplosion::OnCollisionEnter(const engine::Collision& collision) {
    if (enabled() && collision.impulse().magnitude() > minimalExplosionImpulse)
        Explode();
}

void MolotovExplosion::Explode() {
    if (exploded)
        return;
    // Set before any effect is applied, so that a further call arriving during the loop returns at
    // once.
    exploded = true;
    const WhoIsMask& mask = WhoIs::Masks().MolotovExplosion();
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(transform()->position(), explosionRadius)) {
        WhoIsResult who = WhoIs::Resolve(collider, mask);
        if (who.IsEmpty())
            continue;
        engine::GameObject* root = who.gameObject.get();
        // People are dealt with completely here; the continue keeps them out of the vehicle branch
        // below.
        if (who.Compare(WhoIs::Masks().AllRagdollableHumans())) {
            if (auto* fire = root->GetComponent<HumanFireManager>())
                fire->StartFire(owner.get(), false);
            continue;
        }
        auto* vehicle = root->GetComponent<VehicleComponents>();
        if (!vehicle)
            continue;
        // The driver is looked up by the collider that was found, so a hit on another part of the
        // vehicle does not by itself set him on fire.
        if (engine::GameObject* driver = vehicle->GetPersonByCollider(collider))
            if (auto* fire = driver->GetComponent<HumanFireManager>())
                fire->StartFire(owner.get(), false);
        // This runs once per overlapping collider, not once per vehicle: three colliders of one
        // car in range cost it 3 x 150 = 450.
        if (!who.Compare(WhoIs::Masks().AllStreetVehicles()))
            if (auto* health = CustomUnityExtensions::GetComponentSafe<Health>(root))
                health->ApplyDamage(VehicleDamage, DamageTypes::Shot, owner.get());
    }
    explosionTimer.Stop();
    // The bottle stops where it broke, and as a trigger it no longer blocks anything, while its
    // object stays active to carry the fire.
    if (body)
        body->SetIsKinematic(true);
    if (ownCollider)
        ownCollider->SetIsTrigger(true);
    SetEnabled(false);
    if (unbreakedObject)
        unbreakedObject->SetActive(false);
    if (explosionObject) {
        explosionObject->SetActive(true);
        for (DecalInstanced* mark : explosionObject->GetComponentsInChildren<DecalInstanced>(true))
            mark->Ignition();
    }
}

void MolotovExplosion::ResetStates() {
    if (body)
        body->SetIsKinematic(false);
    if (ownCollider)
        ownCollider->SetIsTrigger(false);
    // Enabling the component again lets OnEnable restart the delay that Explode stopped.
    SetEnabled(true);
    exploded = false;
    if (unbreakedObject)
        unbreakedObject->SetActive(true);
    if (explosionObject)
        explosionObject->SetActive(false);
    // The thrower is forgotten, so whoever reuses the object must set owner again before it
    // explodes, or the fire and damage carry no thrower.
    owner = nullptr;
}

}  // namespace game
