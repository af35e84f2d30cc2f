/*
 * Gathers the first-person models once, then finds them by gun type or hides them all together.
 */
#include "game/player/weapons/FpsWeaponManager.h"

#include "game/player/weapons/FpsWeapon.h"

namespace game {

void FpsWeaponManager::Describe(engine::TypeBuilder<FpsWeaponManager>&) {}

void FpsWeaponManager::Awake() {
    // Passing true includes inactive children, so models saved as hidden are found too.
    for (FpsWeapon* weapon : GetComponentsInChildren<FpsWeapon>(true)) {
        weapons.emplace_back(weapon);
        weaponsByType[weapon->type] = weapon;
    }
    HideWeapons();
}

FpsWeapon* FpsWeaponManager::FindWeapon(GunType type) const {
    const auto it = weaponsByType.find(type);
    return it != weaponsByType.end() ? it->second.get() : nullptr;
}

void FpsWeaponManager::HideWeapons() {
    // Walks the full list, not the map, so a model displaced by another of its type is hidden as
    // well.
    for (const auto& weapon : weapons)
        if (weapon)
            weapon->gameObject()->SetActive(false);
}

}  // namespace game
