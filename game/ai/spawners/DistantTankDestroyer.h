// DistantTankDestroyer: on a world tank or mech, takes the vehicle away once it is more than 300 m from the
// player while nobody drives it, telling its world point where it went.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class TankSpawnPoint;
class VehicleComponents;

class DistantTankDestroyer : public engine::MonoBehaviour {
public:
    static constexpr float DestroyDistance = 300.0f;
    static constexpr float CheckInterval = 2.0f;

    engine::Ref<TankSpawnPoint> SpawnPoint;

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<DistantTankDestroyer>&) {}

private:
    // Runtime state
    engine::Ref<VehicleComponents> vehicle;
    engine::Ref<engine::Transform> player;
    DurationTimer checkTimer;
};

}  // namespace game
