/*
 * Looks up the weapon inventory just for the report of a missing one, so the result is dropped.
 */
#include "game/player/character/PlayerLoader.h"

#include "game/core/services/CustomUnityExtensions.h"
#include "game/player/weapons/WeaponInventory.h"

namespace game {

void PlayerLoader::Start() {
    CustomUnityExtensions::GetComponentSafe<WeaponInventory>(gameObject());
}

}  // namespace game
