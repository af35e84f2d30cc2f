/*
 * Calls engine::TypeOf once for each player weapons class, components and data assets alike, in
 * one function that startup code can call. The function keeps no state of its own.
 */
#include "game/player/weapons/PlayerWeaponsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/weapons/AimShot.h"
#include "game/player/weapons/AimingController.h"
#include "game/player/weapons/CollectableGunLoad.h"
#include "game/player/weapons/CollectableGunLoadFactory.h"
#include "game/player/weapons/FpsWeapon.h"
#include "game/player/weapons/FpsWeaponManager.h"
#include "game/player/weapons/GrenadeThrowController.h"
#include "game/player/weapons/GunPrefabsScriptableObject.h"
#include "game/player/weapons/PlayerGunHandle.h"
#include "game/player/weapons/ShotController.h"
#include "game/player/weapons/VirtualTarget.h"
#include "game/player/weapons/WeaponBase.h"
#include "game/player/weapons/WeaponController.h"
#include "game/player/weapons/WeaponInfo.h"
#include "game/player/weapons/WeaponInventory.h"
#include "game/player/weapons/WeaponLauncher.h"

namespace game {

// The results are dropped, since the calls are made for their effect. TypeOf is instantiated on
// the class itself, so a new type needs its header included above as well as a line here, or data
// that names it depends on some other code having asked for its type.
void RegisterPlayerWeaponsTypes() {
    engine::TypeOf<GunPrefabsScriptableObject>();
    engine::TypeOf<CollectableGunLoad>();
    engine::TypeOf<CollectableGunLoadFactory>();
    engine::TypeOf<WeaponInfo>();
    engine::TypeOf<WeaponBase>();
    engine::TypeOf<WeaponLauncher>();
    engine::TypeOf<WeaponController>();
    engine::TypeOf<PlayerGunHandle>();
    engine::TypeOf<AimShot>();
    engine::TypeOf<ShotController>();
    engine::TypeOf<GrenadeThrowController>();
    engine::TypeOf<WeaponInventory>();
    engine::TypeOf<VirtualTarget>();
    engine::TypeOf<AimingController>();
    engine::TypeOf<FpsWeapon>();
    engine::TypeOf<FpsWeaponManager>();
}

}  // namespace game
