// VehicleSpawner: the traffic spawner's scene service. Stand-in: only the plain spawn operation and a quest's
// AI car made where it is asked for, without a lane or a driver; the traffic around the player comes with
// the spawners.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

class VehiclePrefabId;

class VehicleSpawner : public engine::MonoBehaviour {
public:
    // A copy of the template at the position, keeping the template's rotation, without a parent and
    // active; nothing for no template.
    engine::GameObject* SpawnVehicle(const engine::Vector3& position, const engine::GameObject* prefab);
    // A copy of the template at the position and rotation; nothing for no template.
    VehiclePrefabId* SpawnAIVehicle(const VehiclePrefabId* prefab, const engine::Vector3& position,
                                    const engine::Quaternion& rotation);

    static void Describe(engine::TypeBuilder<VehicleSpawner>&) {}
};

}  // namespace game
