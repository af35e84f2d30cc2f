/*
 * Collects the vehicles found by one box analysis and judges whether waiting for them makes sense.
 * vehicleCount, not the vector's size, tells how many slots are filled.
 */
#include "game/traffic/driving/BoxAnalysisResult.h"

#include "game/core/services/Tags.h"
#include "game/traffic/driving/VehicleStuckManager.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

void BoxAnalysisResult::AddVehicle(engine::GameObject* vehicle) {
    if (static_cast<size_t>(vehicleCount) >= MaxVehicles)
        return;
    // Storage is made at the first vehicle and at full size, so an empty result allocates nothing
    // and later additions do not grow it.
    if (vehicles.empty())
        vehicles.resize(MaxVehicles);
    vehicles[static_cast<size_t>(vehicleCount++)] = vehicle;
}

bool BoxAnalysisResult::HitVehicle(const engine::GameObject* vehicle) const {
    for (int i = 0; i < vehicleCount; ++i)
        if (vehicles[static_cast<size_t>(i)].get() == vehicle)
            return true;
    return false;
}

bool BoxAnalysisResult::HitImobileObstacle(const engine::GameObject* thisCar) const {
    if (hitUnknown)
        return true;
    for (int i = 0; i < vehicleCount; ++i) {
        engine::GameObject* vehicle = vehicles[static_cast<size_t>(i)].get();
        // A vehicle destroyed since the analysis leaves an empty slot, which blocks nothing.
        if (!vehicle)
            continue;
        auto* components = vehicle->GetComponent<VehicleComponents>();
        if (!components || !components->driver)
            return true;
        if (components->driver->gameObject()->CompareTag(Tags::Player))
            return true;
        auto* stuckManager = vehicle->GetComponentInChildren<VehicleStuckManager>(true);
        // If this car waits for another whose own analysis found this car, neither would move
        // first, so the other counts as an obstacle.
        if (stuckManager && (stuckManager->Imobile() || stuckManager->HitVehicle(thisCar)))
            return true;
    }
    return false;
}

}  // namespace game
