/*
 * Copies a pick-up template for a gun type and fills the copy with ammunition read from that
 * type's gun template. Awake takes both template maps from the gun catalogue, and Create looks the
 * type up in them. Types that need no gun template are handled first, so that its absence is not
 * reported as an error.
 */
#include "game/player/weapons/CollectableGunLoadFactory.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/settings/PrefabsContainer.h"
#include "game/player/weapons/CollectableGunLoad.h"
#include "game/player/weapons/GunPrefabsScriptableObject.h"
#include "game/player/weapons/WeaponLauncher.h"

namespace game {

namespace {

// These types keep the load written in their pick-up template, so Create does not overwrite it.
bool IsCountedInSave(GunType type) {
    return type == GunType::Grenade || type == GunType::Molotov || type == GunType::StickyRocket;
}

}  // namespace

void CollectableGunLoadFactory::Describe(engine::TypeBuilder<CollectableGunLoadFactory>&) {}

void CollectableGunLoadFactory::Awake() {
    auto* container = ServiceLocator::Get<PrefabsContainer>();
    // Without a catalogue both maps stay empty, and Create then logs an error and returns null for
    // any type.
    if (!container || !container->gunPrefabs)
        return;
    prefabs = container->gunPrefabs->GetSortedCollectableGunLoadPrefabs();
    weaponLauncherPrefabs = container->gunPrefabs->GetSortedWeaponLauncherPrefabs();
}

engine::GameObject* CollectableGunLoadFactory::Create(GunType gunType) {
    const auto pickUp = prefabs.find(gunType);
    // Throwables and sticky rockets have no gun template: their pick-up holds its own count.
    if (IsCountedInSave(gunType) && pickUp != prefabs.end() && pickUp->second) {
        auto* copy = engine::Instantiate(pickUp->second.get());
        return copy ? copy->gameObject() : nullptr;
    }
    const auto gun = weaponLauncherPrefabs.find(gunType);
    // A throwable whose pick-up template is missing also arrives here and is logged like any other
    // type.
    if (pickUp == prefabs.end() || !pickUp->second || gun == weaponLauncherPrefabs.end() || !gun->second) {
        engine::Debug::LogErrorFormat("Prefabs for gun type '{0}' not found", GunTypeName(gunType));
        return nullptr;
    }
    auto* copy = engine::Instantiate(pickUp->second.get());
    if (!copy)
        return nullptr;
    // The template itself is read, not a spawned gun. AmmoMax 30 with a common reserve of 90 gives
    // a pick-up of 120 rounds in total; a template without a launcher gives an empty load of the
    // right type.
    if (auto* launcher = CustomUnityExtensions::GetComponentSafe<WeaponLauncher>(gun->second.get()))
        copy->gunLoad = GunLoad(gunType, launcher->AmmoMax, launcher->AmmoCommonReserve);
    else
        copy->gunLoad = GunLoad(gunType, 0, 0);
    return copy->gameObject();
}

}  // namespace game
