// CarSpawnPoint: a parking place. It names the car template to park there (empty for a random car), the
// box around it that must be free, and holds the car parked there now and its despawn countdown.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Bounds.h"
#include "game/ai/spawners/SpawnPoint.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class CarSpawnPoint : public SpawnPoint {
public:
    engine::GameObject* Vehicle() const { return vehicle.get(); }
    void SetVehicle(engine::GameObject* value) { vehicle = value; }
    DurationTimer& DespawnTimer() { return despawnTimer; }

    static void Describe(engine::TypeBuilder<CarSpawnPoint>& t);

    // Editor-set
    std::string VehicleID;
    // Relative to the point.
    engine::Bounds Bounds;

private:
    engine::Ref<engine::GameObject> vehicle;
    DurationTimer despawnTimer;
};

}  // namespace game
