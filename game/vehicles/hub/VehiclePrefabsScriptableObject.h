// The catalogue of vehicle templates by role: traffic cars, bikes, sports cars, police, taxis, ambulances,
// fire and garbage trucks, skateboards, airplanes, bicycles and gyroboards.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/ScriptableObject.h"
#include "game/vehicles/hub/VehiclePrefabId.h"

namespace game {

class VehiclePrefabsScriptableObject : public engine::ScriptableObject {
public:
    using Templates = std::vector<engine::Ref<VehiclePrefabId>>;

    Templates prefabs;
    Templates bikePrefabs;
    Templates superSportPrefabs;
    Templates policePrefabs;
    Templates taxiPrefabs;
    Templates ambulancePrefabs;
    Templates firetruckPrefabs;
    Templates garbageTruckPrefabs;
    Templates skateboardPrefabs;
    Templates airplanePrefabs;
    std::vector<engine::Ref<engine::GameObject>> bicycles;
    std::vector<engine::Ref<engine::GameObject>> gyroboards;

    // The first template with exactly this tid among the cars, sports cars, police, bikes, taxis,
    // ambulances, fire trucks and garbage trucks (in that order); null when none has it.
    VehiclePrefabId* Find(const std::string& tid) const;

    static void Describe(engine::TypeBuilder<VehiclePrefabsScriptableObject>& t);
};

}  // namespace game
