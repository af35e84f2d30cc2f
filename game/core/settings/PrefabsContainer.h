// The scene's template catalogues: the guns, and two vehicle catalogues (the second for the lower graphics
// qualities of the vehicle spawner).
#pragma once

#include "engine/core/Behaviour.h"
#include "game/player/weapons/GunPrefabsScriptableObject.h"
#include "game/vehicles/hub/VehiclePrefabsScriptableObject.h"

namespace game {

class PrefabsContainer : public engine::MonoBehaviour {
public:
    engine::Ref<GunPrefabsScriptableObject> gunPrefabs;
    engine::Ref<VehiclePrefabsScriptableObject> vehiclePrefabs;
    engine::Ref<VehiclePrefabsScriptableObject> vehiclePrefabs2;

    static void Describe(engine::TypeBuilder<PrefabsContainer>& t);
};

}  // namespace game
