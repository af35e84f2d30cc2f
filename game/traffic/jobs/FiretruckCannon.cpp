/*
 * Runs a jet whose length is the z scale of waterFlowObject, and acts on whatever that jet
 * touches. Control switches and lengthens it, while contacts arrive separately through the child
 * TriggerStaySensor, whose event calls OnJetStay; there the collider is resolved to a vehicle, a
 * person or a ridden board, and treated accordingly. Shoot fits the same jet to the weapon
 * interface by pressing Control and setting a short hold that Update runs down.
 */
#include "game/traffic/jobs/FiretruckCannon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/health/WhoIs.h"
#include "game/core/services/Tags.h"
#include "game/core/world/TriggerStaySensor.h"
#include "game/player/effects/HumanFireManager.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/vehicles/damage/FireManager.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game::Firetruck {

void Cannon::Describe(engine::TypeBuilder<Cannon>& t) {
    engine::Field(t, "waterFlowObject", &Cannon::waterFlowObject);
    engine::Field(t, "waterFlowParticles", &Cannon::waterFlowParticles);
    engine::Field(t, "MaxDistance", &Cannon::MaxDistance);
    engine::Field(t, "throwingAcid", &Cannon::throwingAcid);
    engine::Field(t, "gunName", &Cannon::gunName);
    engine::Field(t, "commonAmmoReserves", &Cannon::commonAmmoReserves);
    engine::Field(t, "ignorePlayerRagdoll", &Cannon::ignorePlayerRagdoll);
}

void Cannon::Awake() {
    triggerStaySensor = GetComponentInChildren<TriggerStaySensor>(true);
    if (triggerStaySensor)
        triggerStaySensor->_OnTriggerStay.Add(this, &Cannon::OnJetStay);
}

void Cannon::OnDestroy() {
    // The sensor's event holds a pointer to this cannon, so the subscription made in Awake has to
    // end with it.
    if (triggerStaySensor)
        triggerStaySensor->_OnTriggerStay.Remove(this, &Cannon::OnJetStay);
}

void Cannon::Start() {
    // The jet begins switched off, however its object was saved in the scene.
    Clear();
}

void Cannon::Control(bool attackPressed) {
    if (!attackPressed) {
        Clear();
        distance = IdleDistance;
        return;
    }
    // OnJetStay hands this set to WhoIs::Resolve. Emptying it on each pressed call keeps contacts
    // noted earlier from carrying over into the new one.
    checkedCollisionTransforms.clear();
    // At a 0.02-second step the jet gains 0.16 metres per call, so growing from 0.5 to the default
    // 10 metres takes about 1.2 seconds.
    distance = std::min(distance + GrowthSpeed * engine::Time::deltaTime(), MaxDistance);
    if (waterFlowObject) {
        waterFlowObject->gameObject()->SetActive(true);
        engine::Vector3 scale = waterFlowObject->localScale();
        scale.z = distance;
        waterFlowObject->SetLocalScale(scale);
    }
    if (waterFlowParticles && !waterFlowParticles->isPlaying())
        waterFlowParticles->Play(true);
}

void Cannon::Clear() {
    if (waterFlowObject) {
        waterFlowObject->gameObject()->SetActive(false);
        engine::Vector3 scale = waterFlowObject->localScale();
        scale.z = IdleDistance;
        waterFlowObject->SetLocalScale(scale);
    }
    if (waterFlowParticles)
        waterFlowParticles->Stop(true);
    distance = IdleDistance;
}

void Cannon::FocusMissileOuterTo(const engine::Vector3& target) {
    const engine::Vector3 look = target - transform()->position();
    // A target at the cannon's own position gives no direction to look in, so within a millimetre
    // the rotation is kept.
    if (look.sqrMagnitude() > 1e-6f)
        transform()->SetRotation(engine::Quaternion::LookRotation(look));
}

// Each call renews the 0.1-second hold, so a gunner who shoots more often than that keeps the jet
// on. The jet lengthens by one frame's share per call and does not grow during the hold itself.
void Cannon::Shoot() {
    isShooting = true;
    fireCheckTimer = ShotHoldTime;
    Control(true);
}

void Cannon::RegisterOnShot(const Callback& callback) {
    shotCallback.push_back(callback);
}
void Cannon::UnregisterOnShot(const Callback& callback) {
    // Removes all entries equal to the callback, so one that was registered twice is gone after a
    // single call.
    std::erase(shotCallback, callback);
}
void Cannon::RegisterOnReload(const Callback& callback) {
    reloadCallback.push_back(callback);
}
void Cannon::UnregisterOnReload(const Callback& callback) {
    std::erase(reloadCallback, callback);
}

void Cannon::Update() {
    // A weapon user's shot holds the jet for a moment; once that has run out the jet stops once and the
    // timer rests, so that the player's own control of the jet is left alone.
    if (fireCheckTimer <= 0.0f)
        return;
    fireCheckTimer = std::max(0.0f, fireCheckTimer - engine::Time::deltaTime());
    // The exact comparison works because max clamps the result: 0.01 left and a 0.02-second frame
    // give 0, not -0.01.
    if (fireCheckTimer == 0.0f) {
        fireCheckTimer = -1.0f;
        isShooting = false;
        Control(false);
    }
}

// The pelvis velocity is set, not added, so a person who stays in the jet is carried along at 4
// metres a second instead of gaining speed with each contact.
void Cannon::Knock(engine::GameObject* human, bool damage) {
    const engine::Vector3 forward = transform()->forward();
    if (auto* ragdoll = human->GetComponent<RagdollHelper>()) {
        ragdoll->SetRagdolled(true);
        if (engine::Transform* hips = ragdoll->HipsTransform())
            if (auto* pelvis = hips->GetComponent<engine::Rigidbody>())
                pelvis->SetVelocity(forward * KnockSpeed);
    }
    if (damage)
        if (auto* health = human->GetComponent<Health>())
            health->ApplyDamage(Damage, DamageTypes::FiretruckWater, nullptr);
}

void Cannon::OnJetStay(engine::Collider* other) {
    if (!other || !waterFlowObject || !waterFlowObject->gameObject()->activeInHierarchy())
        return;
    const WhoIsResult who =
        WhoIs::Resolve(other, WhoIs::Masks().FiretruckWater(), &checkedCollisionTransforms);
    if (who.IsEmpty())
        return;
    const WhoIsEntities& kinds = WhoIs::Entities();
    engine::GameObject* root = who.gameObject.get();
    if (who.Compare(kinds.Vehicle)) {
        // Cooling is counted in seconds of contact, one physics step at a time. Acid leaves
        // vehicles unaffected.
        if (!throwingAcid)
            if (auto* fire = root->GetComponent<FireManager>())
                fire->CoolDown(engine::Time::fixedDeltaTime());
        return;
    }
    if (who.Compare(kinds.RagdollablePlayer) || who.Compare(kinds.RagdollableEnemy)) {
        // Ignition comes before the two early exits below, so acid also burns someone already
        // lying as a ragdoll, and the player when ignorePlayerRagdoll spares him the knock.
        if (throwingAcid)
            if (auto* burning = root->GetComponent<HumanFireManager>())
                burning->StartFire(nullptr, true);
        // A touched ragdoll part is only pushed along the jet with a force of 15; returning here
        // avoids another knock and more damage.
        if (other->gameObject()->CompareTag(Tags::RagdollPart)) {
            if (auto* part = other->attachedRigidbody())
                part->AddForce(transform()->forward() * (150.0f / 10.0f));
            return;
        }
        if (ignorePlayerRagdoll && root->CompareTag(Tags::Player))
            return;
        // Water takes 5 health per knock, while acid leaves the harm to the fire it started.
        Knock(root, !throwingAcid);
        return;
    }
    // A bicycle, gyroboard or skateboard: its rider is thrown off and hurt.
    auto* vehicle = root->GetComponent<VehicleComponents>();
    engine::Transform* rider = vehicle ? vehicle->driver.get() : nullptr;
    if (!rider)
        return;
    engine::GameObject* person = rider->gameObject();
    if (throwingAcid)
        if (auto* burning = person->GetComponent<HumanFireManager>())
            burning->StartFire(nullptr, true);
    // Washed off, not robbed: nobody is charged with taking his vehicle.
    vehicle->KickOffCurrentDriver(false, false, false);
    // The rider was noted before the kick-off, so he can still be reached here once he is off the
    // vehicle. Unlike people on foot, he takes the 5 damage from acid as well.
    Knock(person, true);
}

}  // namespace game::Firetruck
