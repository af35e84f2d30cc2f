// FireManager: the fire of a vehicle or a wreck as the fire truck and its crews see it. Three seconds of
// continuous cooling put it out; the count starts again once the fire stops burning.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class VehicleExplosion;

class FireManager : public engine::MonoBehaviour {
public:
    static constexpr float MinimalEstinguishTime = 3.0f;

    // Editor-set: the fire of a wreck.
    engine::Ref<engine::GameObject> wreckFire;

    bool IsWreck() const;
    bool IsInFire() const;
    // One physics step of water on the vehicle; true when the fire has just gone out.
    bool CoolDown(float deltaTime);
    float CurrentExtinguishDuration() const { return currentExtinguishDuration; }

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<FireManager>& t);

private:
    // Runtime state
    engine::Ref<VehicleExplosion> vehicleExplosion;
    float currentExtinguishDuration = -1.0f;
};

}  // namespace game
