#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"
#include "game/ai/spawners/VehicleSpawner.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/PhysicsUtils.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/settings/PrefabsContainer.h"
#include "game/ui/shops/GunSliderControl.h"
#include "game/ui/shops/SkateShopItem.h"
#include "game/ui/shops/SkateShopView.h"
#include "game/ui/shops/SkateShoppingZone.h"
#include "game/ui/shops/SkateSliderControl.h"
#include "game/vehicles/hub/VehiclePrefabId.h"
#include "game/vehicles/hub/VehiclePrefabsScriptableObject.h"

namespace game {

void SkateShopItem::Describe(engine::TypeBuilder<SkateShopItem>& t) {
    t.Base<AbstractShopItem>();
    engine::Field(t, "tid", &SkateShopItem::tid);
}

const engine::TypeInfo* SkateShopItem::GetViewType() {
    return &engine::TypeOf<SkateShopView>();
}

bool SkateShopItem::BuyItem() {
    return zone && zone->BuyItem(this);
}

AbstractShopItemView* SkateSliderControl::GetView() {
    return ServiceLocator::Get<SkateShopView>();
}

void SkateShoppingZone::OnAwake() {
    points.clear();
    // The active objects below the zone (as the zone wakes with its scene they are not marked active yet:
    // their own switches decide).
    for (engine::Transform* t : GetComponentsInChildren<engine::Transform>(true)) {
        bool active = t != transform();
        for (const engine::Transform* up = t; active && up && up != transform(); up = up->parent())
            active = up->gameObject()->activeSelf();
        if (active)
            points.emplace_back(t);
    }
    spawner = ServiceLocator::Get<VehicleSpawner>();
    layerMask = static_cast<int>(engine::LayerMask::GetMask({"Player", "Impact"}));
    saves = ServiceLocator::Get<SaveEntities>();
    prefabs.clear();
    if (auto* container = ServiceLocator::Get<PrefabsContainer>(); container && container->vehiclePrefabs)
        for (const auto& prefab : container->vehiclePrefabs->skateboardPrefabs)
            prefabs.push_back(prefab);
    if (sliderControl)
        for (SkateShopItem* item : sliderControl->GetComponentsInChildren<SkateShopItem>(true))
            item->Initialize(this);
}

bool SkateShoppingZone::BuyItem(SkateShopItem* item) {
    if (!item)
        return false;
    if (item->tid.empty()) {
        engine::Debug::LogErrorFormat("TID not assigned for SkateShopItem {0}", item->gameObject()->name());
        return false;
    }
    PlayerSaveEntity* save = saves ? saves->PlayerSave() : nullptr;
    if (!save || save->score < item->price)
        return false;
    VehiclePrefabId* prefab = nullptr;
    for (const auto& p : prefabs)
        if (p && p->tid == item->tid) {
            prefab = p.get();
            break;
        }
    if (!prefab) {
        engine::Debug::LogErrorFormat("Unknown Skateboard prefab with ID {0}", item->tid);
        return false;
    }
    // A board that could not be placed is not sold.
    if (points.empty() || !spawner) {
        engine::Debug::LogWarningFormat("Skate shop '{0}': no spawn point, no board placed.",
                                        gameObject()->name());
        return false;
    }
    save->score -= item->price;
    save->Save(true);
    Spawn(prefab);
    return true;
}

void SkateShoppingZone::Spawn(VehiclePrefabId* prefab) {
    engine::Transform* point = GetSpawnPoint();
    if (!point || !spawner || !prefab)
        return;
    if (engine::GameObject* board = spawner->SpawnVehicle(point->position(), prefab->gameObject()))
        board->transform()->SetRotation(engine::Quaternion::LookRotation(point->forward()));
}

// With no spawn point at all there is nothing to draw from: none.
engine::Transform* SkateShoppingZone::GetSpawnPoint() {
    if (points.empty())
        return nullptr;
    engine::Transform* fallback =
        points[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(points.size())))].get();
    for (const auto& p : points)
        if (p && PhysicsUtils::IsValidPosition(p->position(), FreeRadius, layerMask))
            return p.get();
    return fallback;
}

}  // namespace game
