// SkateShoppingZone: the skate shop's zone: the gun shop's zone with the skate shop's panel, selling boards
// that it places at the first of its spawn points (the active objects below it) free of the player and of
// impact colliders within a metre, or at a random one when none is free.
#pragma once

#include <vector>

#include "game/ui/shops/ShoppingZone.h"

namespace game {

class SaveEntities;
class SkateShopItem;
class VehiclePrefabId;
class VehicleSpawner;

class SkateShoppingZone : public ShoppingZone {
public:
    static constexpr float FreeRadius = 1.0f;

    PanelType GetPanelType() override { return PanelType::SkateShop; }

    bool BuyItem(SkateShopItem* item);
    void Spawn(VehiclePrefabId* prefab);
    engine::Transform* GetSpawnPoint();

    const std::vector<engine::Ref<engine::Transform>>& spawnpoints() const { return points; }

    static void Describe(engine::TypeBuilder<SkateShoppingZone>& t) { t.Base<ShoppingZone>(); }

protected:
    void OnAwake() override;

private:
    // Runtime state
    std::vector<engine::Ref<engine::Transform>> points;
    engine::Ref<VehicleSpawner> spawner;
    int layerMask = 0;
    engine::Ref<SaveEntities> saves;
    std::vector<engine::Ref<VehiclePrefabId>> prefabs;
};

}  // namespace game
