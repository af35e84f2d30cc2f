// GunPrefabsScriptableObject: the catalogue of gun templates, ammunition pick-up templates and grenade
// templates, each also offered as a map by gun type built on the first request and kept.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/ScriptableObject.h"
#include "game/player/weapons/GunType.h"

namespace game {

class CollectableGunLoad;
class WeaponInfo;

class GunPrefabsScriptableObject : public engine::ScriptableObject {
public:
    // Each template carries an IWeapon component.
    std::vector<engine::Ref<engine::GameObject>> weaponLauncherPrefabs;
    std::vector<engine::Ref<CollectableGunLoad>> collectableGunLoadPrefabs;
    std::vector<engine::Ref<WeaponInfo>> grenadePrefabs;

    // A type listed twice is an error naming the catalogue and the type; the first entry is kept.
    // Entries that are empty (or a gun template without a weapon) are left out with an error.
    const std::map<GunType, engine::Ref<engine::GameObject>>& GetSortedWeaponLauncherPrefabs();
    const std::map<GunType, engine::Ref<CollectableGunLoad>>& GetSortedCollectableGunLoadPrefabs();
    const std::map<GunType, engine::Ref<WeaponInfo>>& GetSortedGrenadePrefabs();

    static void Describe(engine::TypeBuilder<GunPrefabsScriptableObject>& t);

private:
    std::optional<std::map<GunType, engine::Ref<engine::GameObject>>> sortedWeaponLauncherPrefabs;
    std::optional<std::map<GunType, engine::Ref<CollectableGunLoad>>> sortedCollectableGunLoadPrefabs;
    std::optional<std::map<GunType, engine::Ref<WeaponInfo>>> sortedGrenadePrefabs;
};

}  // namespace game
