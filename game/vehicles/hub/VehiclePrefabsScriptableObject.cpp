/*
 * Reads the template lists from data and finds a template by its tid with a plain linear search.
 */
#include "game/vehicles/hub/VehiclePrefabsScriptableObject.h"

#include "engine/data/Field.h"

namespace game {

void VehiclePrefabsScriptableObject::Describe(engine::TypeBuilder<VehiclePrefabsScriptableObject>& t) {
    using Self = VehiclePrefabsScriptableObject;
    t.Base<engine::ScriptableObject>();
    engine::Field(t, "prefabs", &Self::prefabs);
    engine::Field(t, "bikePrefabs", &Self::bikePrefabs);
    engine::Field(t, "superSportPrefabs", &Self::superSportPrefabs);
    engine::Field(t, "policePrefabs", &Self::policePrefabs);
    engine::Field(t, "taxiPrefabs", &Self::taxiPrefabs);
    engine::Field(t, "ambulancePrefabs", &Self::ambulancePrefabs);
    engine::Field(t, "firetruckPrefabs", &Self::firetruckPrefabs);
    engine::Field(t, "garbageTruckPrefabs", &Self::garbageTruckPrefabs);
    engine::Field(t, "skateboardPrefabs", &Self::skateboardPrefabs);
    engine::Field(t, "airplanePrefabs", &Self::airplanePrefabs);
    engine::Field(t, "bicycles", &Self::bicycles);
    engine::Field(t, "gyroboards", &Self::gyroboards);
}

VehiclePrefabId* VehiclePrefabsScriptableObject::Find(const std::string& tid) const {
    // Templates whose tid was left unset would otherwise match an empty search.
    if (tid.empty())
        return nullptr;
    // Skateboards and airplanes are not searched, and bicycles and gyroboards are plain objects
    // without a typed tid. The order settles duplicates: a tid present in both prefabs and
    // taxiPrefabs yields the entry from prefabs.
    for (const Templates* list : {&prefabs, &superSportPrefabs, &policePrefabs, &bikePrefabs, &taxiPrefabs,
                                  &ambulancePrefabs, &firetruckPrefabs, &garbageTruckPrefabs}) {
        for (const auto& entry : *list) {
            // Empty slots in a list are skipped, and the comparison is case-sensitive.
            if (entry && entry->tid == tid)
                return entry.get();
        }
    }
    return nullptr;
}

}  // namespace game
