/*
 * Runs a held-button beam one physics step at a time. FixedUpdate checks that the tank is active
 * and the button is down, lengthens the beam, casts a ray from the gun and passes the collider it
 * meets to OnHit, which burns a person or unseats a rider. Distance and Pulse carry the beam's
 * length and tilt from step to step. Stop resets the length but not the tilt, so the next burst
 * takes up the sweep where it was left.
 */
#include "game/vehicles/tank/AcidCannon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/health/Health.h"
#include "game/core/health/WhoIs.h"
#include "game/core/input/InputUtils.h"
#include "game/core/services/Tags.h"
#include "game/player/effects/HumanFireManager.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/tank/TankManager.h"

namespace game {

using engine::Vector3;

void AcidCannon::Describe(engine::TypeBuilder<AcidCannon>& t) {
    engine::Field(t, "waterFlowObject", &AcidCannon::waterFlowObject);
    engine::Field(t, "waterFlowParticles", &AcidCannon::waterFlowParticles);
    engine::Field(t, "MaxDistance", &AcidCannon::MaxDistance);
    engine::Field(t, "layerMask", &AcidCannon::layerMask);
    engine::Field(t, "debug", &AcidCannon::debug);
    engine::Field(t, "gun", &AcidCannon::gun);
}

void AcidCannon::Stop() {
    if (waterFlowObject)
        waterFlowObject->SetActive(false);
    if (waterFlowParticles && !waterFlowParticles->isStopped())
        waterFlowParticles->Stop(true);
    Distance = 0.0f;
}

void AcidCannon::FixedUpdate() {
    // Setup takes up the whole first physics step, so firing can begin on the second at the
    // earliest.
    if (!started) {
        started = true;
        tankManager = GetComponentInParent<TankManager>();
        if (!gun)
            gun = transform();
        // The beam and its spray leave the barrel and turn with it.
        for (engine::Transform* part : {waterFlowObject ? waterFlowObject->transform() : nullptr,
                                        waterFlowParticles ? waterFlowParticles->transform() : nullptr})
            if (part && part != gun.get() && part->parent() != gun.get())
                part->SetParent(gun.get(), false);
        Stop();
        return;
    }
    if (!tankManager || !tankManager->Active || !InputUtils::TankMinigun.IsPressed()) {
        Stop();
        return;
    }
    const float dt = engine::Time::fixedDeltaTime();
    // At 8 m a second the default 10 m is reached after 1.25 s of holding. The ray below has the
    // same length, so a fresh beam cannot touch distant things at once.
    Distance = std::min(MaxDistance, Distance + GrowSpeed * dt);
    // Pulse tilts the ray. At a Distance of 10, a Pulse of -1 gives 1 up for 12 forward (about 5
    // degrees) and 5 gives 5 down (about 23 degrees). The added 2 keeps a solid forward part while
    // the beam is short.
    const Vector3 direction = (gun->forward() * (Distance + 2.0f) + gun->up() * -Pulse).normalized();
    engine::RaycastHit hit;
    const bool hitSomething = engine::Physics::Raycast(gun->position(), direction, hit, Distance,
                                                       static_cast<int>(layerMask.value));
    if (debug && waterFlowObject)
        waterFlowObject->SetActive(true);
    if (waterFlowParticles && !waterFlowParticles->isPlaying())
        waterFlowParticles->Play(true);
    Vector3 scale = waterFlowObject ? waterFlowObject->transform()->localScale() : Vector3::one;
    if (!hitSomething) {
        scale.z = Distance;
        if (waterFlowObject)
            waterFlowObject->transform()->SetLocalScale(scale);
        return;
    }
    if (debug && waterFlowObject) {
        scale.z = hit.distance();
        waterFlowObject->transform()->SetLocalScale(scale);
    }
    // Pulse turns round at -1 and at 5. This part is reached only on a hit, so a miss leaves the
    // tilt unchanged.
    if (Pulse <= -1.0f)
        PulseBool = false;
    if (Pulse >= 5.0f)
        PulseBool = true;
    Pulse += (PulseBool ? -PulseSpeed : PulseSpeed) * dt;
    OnHit(hit.collider());
}

void AcidCannon::OnHit(engine::Collider* other) {
    const WhoIsResult who = WhoIs::Resolve(other, WhoIs::Masks().Flamethrower());
    if (who.IsEmpty() || !who.gameObject)
        return;
    engine::GameObject* root = who.gameObject.get();
    if (who.Compare(WhoIs::Masks().AllRagdollableHumans())) {
        if (auto* fire = root->GetComponent<HumanFireManager>())
            fire->StartFire(tankManager ? tankManager->Owner.get() : nullptr, true);
        return;
    }
    // A loose ragdoll part is skipped even when it resolves to a street vehicle, so a body lying
    // against one does not unseat its rider.
    if (!who.Compare(WhoIs::Masks().AllStreetVehicles()) ||
        other->gameObject()->CompareTag(Tags::RagdollPart))
        return;
    auto* vehicle = root->GetComponent<VehicleComponents>();
    engine::Transform* rider = vehicle ? vehicle->driver.get() : nullptr;
    if (!rider)
        return;
    // The person is taken from the driver reference before the kick, because the steps after it
    // still need him.
    engine::GameObject* person = rider->gameObject();
    vehicle->KickOffCurrentDriver(false, false);
    if (auto* ragdoll = person->GetComponentInChildren<RagdollHelper>())
        ragdoll->SetRagdollVelocity(gun->forward() * 8.0f);
    if (auto* health = person->GetComponent<Health>())
        health->ApplyDamage(5.0f, 0, nullptr);
}

}  // namespace game
