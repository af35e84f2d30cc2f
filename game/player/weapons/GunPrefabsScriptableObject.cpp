/*
 * Turns the catalogue's three plain lists into maps keyed by gun type. Each getter builds its map
 * on the first call and returns the same one afterwards, so list changes made after that call do
 * not show up. Bad entries are logged and skipped, which leaves the rest of the catalogue usable.
 * The getters differ only in where the key comes from: the weapon component, the pick-up's load or
 * the grenade's own type.
 */
#include "game/player/weapons/GunPrefabsScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "game/player/weapons/CollectableGunLoad.h"
#include "game/player/weapons/IWeapon.h"
#include "game/player/weapons/WeaponInfo.h"

namespace game {

namespace {

// Relies on emplace leaving an existing key untouched and reporting false. With two Pistol entries
// the first stays in the map and the second only produces the error.
template <typename V>
void AddEntry(std::map<GunType, V>& map, GunType type, const V& value, const engine::Object& catalogue,
              const char* list) {
    if (!map.emplace(type, value).second)
        engine::Debug::LogErrorFormat(
            "Gun catalogue '{0}': gun type '{1}' is listed twice in {2}; the first is kept.",
            catalogue.name(), GunTypeName(type), list);
}

// The index counts from 0, as in the list itself, so "entry 1" is the second one.
void LogEmpty(const engine::Object& catalogue, const char* list, size_t index) {
    engine::Debug::LogErrorFormat("Gun catalogue '{0}': entry {1} of {2} is empty.", catalogue.name(), index,
                                  list);
}

}  // namespace

void GunPrefabsScriptableObject::Describe(engine::TypeBuilder<GunPrefabsScriptableObject>& t) {
    using Self = GunPrefabsScriptableObject;
    t.Base<engine::ScriptableObject>();
    engine::Field(t, "weaponLauncherPrefabs", &Self::weaponLauncherPrefabs);
    engine::Field(t, "collectableGunLoadPrefabs", &Self::collectableGunLoadPrefabs);
    engine::Field(t, "grenadePrefabs", &Self::grenadePrefabs);
}

const std::map<GunType, engine::Ref<engine::GameObject>>&
GunPrefabsScriptableObject::GetSortedWeaponLauncherPrefabs() {
    if (!sortedWeaponLauncherPrefabs) {
        // The map exists before the loop starts, so even a list with no usable entry counts as
        // built, and its errors are logged once instead of on each call.
        auto& map = sortedWeaponLauncherPrefabs.emplace();
        for (size_t i = 0; i < weaponLauncherPrefabs.size(); ++i) {
            engine::GameObject* prefab = weaponLauncherPrefabs[i].get();
            // An empty slot and a template without an IWeapon both end up as null here and share
            // one error.
            IWeapon* weapon = prefab ? prefab->GetComponent<IWeapon>() : nullptr;
            if (!weapon) {
                LogEmpty(*this, "weaponLauncherPrefabs", i);
                continue;
            }
            AddEntry(map, weapon->GetGunType(), weaponLauncherPrefabs[i], *this, "weaponLauncherPrefabs");
        }
    }
    // Returned by reference to the stored map, so it is valid only as long as this catalogue
    // lives.
    return *sortedWeaponLauncherPrefabs;
}

const std::map<GunType, engine::Ref<CollectableGunLoad>>&
GunPrefabsScriptableObject::GetSortedCollectableGunLoadPrefabs() {
    if (!sortedCollectableGunLoadPrefabs) {
        auto& map = sortedCollectableGunLoadPrefabs.emplace();
        for (size_t i = 0; i < collectableGunLoadPrefabs.size(); ++i) {
            const auto& prefab = collectableGunLoadPrefabs[i];
            if (!prefab) {
                LogEmpty(*this, "collectableGunLoadPrefabs", i);
                continue;
            }
            // The key is the type written in the pick-up template's load, so a template left at
            // Unknown is filed under Unknown.
            AddEntry(map, prefab->gunLoad.gunType, prefab, *this, "collectableGunLoadPrefabs");
        }
    }
    return *sortedCollectableGunLoadPrefabs;
}

const std::map<GunType, engine::Ref<WeaponInfo>>& GunPrefabsScriptableObject::GetSortedGrenadePrefabs() {
    if (!sortedGrenadePrefabs) {
        auto& map = sortedGrenadePrefabs.emplace();
        for (size_t i = 0; i < grenadePrefabs.size(); ++i) {
            const auto& prefab = grenadePrefabs[i];
            if (!prefab) {
                LogEmpty(*this, "grenadePrefabs", i);
                continue;
            }
            // Grenade templates carry their type directly, so no component lookup is needed.
            AddEntry(map, prefab->gunType, prefab, *this, "grenadePrefabs");
        }
    }
    return *sortedGrenadePrefabs;
}

}  // namespace game
