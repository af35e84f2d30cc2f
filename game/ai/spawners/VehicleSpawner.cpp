#include "game/ai/spawners/VehicleSpawner.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "game/vehicles/hub/VehiclePrefabId.h"

namespace game {

engine::GameObject* VehicleSpawner::SpawnVehicle(const engine::Vector3& position,
                                                 const engine::GameObject* prefab) {
    if (!prefab)
        return nullptr;
    engine::GameObject* vehicle = engine::Instantiate(prefab);
    vehicle->transform()->SetPosition(position);
    vehicle->SetActive(true);
    return vehicle;
}

VehiclePrefabId* VehicleSpawner::SpawnAIVehicle(const VehiclePrefabId* prefab,
                                                const engine::Vector3& position,
                                                const engine::Quaternion& rotation) {
    if (!prefab)
        return nullptr;
    return engine::Instantiate(prefab, position, rotation);
}

}  // namespace game
