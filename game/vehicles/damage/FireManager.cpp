/*
 * Answers for the fire from VehicleExplosion when the object has one, otherwise from the wreckFire
 * object. CoolDown adds up the cooling time it is given, and Update clears the sum while nothing
 * burns.
 */
#include "game/vehicles/damage/FireManager.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "game/vehicles/damage/VehicleExplosion.h"

namespace game {

void FireManager::Describe(engine::TypeBuilder<FireManager>& t) {
    engine::Field(t, "wreckFire", &FireManager::wreckFire);
}

void FireManager::Awake() {
    vehicleExplosion = GetComponent<VehicleExplosion>();
}

bool FireManager::IsWreck() const {
    if (vehicleExplosion)
        return vehicleExplosion->IsExploded();
    return static_cast<bool>(wreckFire);
}

bool FireManager::IsInFire() const {
    if (vehicleExplosion)
        return vehicleExplosion->IsInFire();
    return wreckFire && wreckFire->activeSelf();
}

bool FireManager::CoolDown(float deltaTime) {
    // A negative value means that no count is running, so the first call starts at deltaTime; with
    // steps of 0.02 s the limit takes about 150 calls.
    currentExtinguishDuration =
        currentExtinguishDuration < 0.0f ? deltaTime : currentExtinguishDuration + deltaTime;
    if (currentExtinguishDuration < MinimalEstinguishTime)
        return false;
    currentExtinguishDuration = -1.0f;
    if (vehicleExplosion)
        vehicleExplosion->CoolDownFire();
    else if (wreckFire)
        wreckFire->SetActive(false);
    return true;
}

void FireManager::Update() {
    if (!IsInFire())
        currentExtinguishDuration = -1.0f;
}

}  // namespace game
