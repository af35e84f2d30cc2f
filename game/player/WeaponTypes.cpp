#include "game/player/WeaponTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/AimingController.h"
#include "game/player/ChainDamage.h"
#include "game/player/CollectableGunLoad.h"
#include "game/player/CollectableGunLoadFactory.h"
#include "game/player/Damage.h"
#include "game/player/DamageManager.h"
#include "game/player/ExplosionObject.h"
#include "game/player/FpsWeapon.h"
#include "game/player/FpsWeaponManager.h"
#include "game/player/GunPrefabsScriptableObject.h"
#include "game/player/MoverBullet.h"
#include "game/player/MoverMissile.h"
#include "game/player/ProjectileImpactScheme.h"
#include "game/player/RayShoot.h"
#include "game/player/ShotController.h"
#include "game/player/VirtualTarget.h"
#include "game/player/WeaponController.h"
#include "game/player/WeaponInfo.h"
#include "game/player/WeaponInventory.h"
#include "game/player/WeaponLauncher.h"

namespace game {

void RegisterWeaponTypes() {
    engine::TypeOf<GunPrefabsScriptableObject>();
    engine::TypeOf<ProjectileImpactScheme>();
    engine::TypeOf<CollectableGunLoad>();
    engine::TypeOf<CollectableGunLoadFactory>();
    engine::TypeOf<WeaponInfo>();
    engine::TypeOf<WeaponBase>();
    engine::TypeOf<WeaponLauncher>();
    engine::TypeOf<WeaponController>();
    engine::TypeOf<DamageBase>();
    engine::TypeOf<RayShoot>();
    engine::TypeOf<Damage>();
    engine::TypeOf<ChainDamage>();
    engine::TypeOf<MoverBullet>();
    engine::TypeOf<MoverMissile>();
    engine::TypeOf<ExplosionObject>();
    engine::TypeOf<DamageManager>();
    engine::TypeOf<ShotController>();
    engine::TypeOf<WeaponInventory>();
    engine::TypeOf<VirtualTarget>();
    engine::TypeOf<AimingController>();
    engine::TypeOf<FpsWeapon>();
    engine::TypeOf<FpsWeaponManager>();
}

}  // namespace game
