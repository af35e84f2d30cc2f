/*
 * Lists the projectile types for the type registry, with one engine::TypeOf call per type. The
 * list holds the components and also the impact scheme, which is a data asset. DamageBase stands
 * before RayShoot, whose Describe names it as its base.
 */
#include "game/player/projectiles/PlayerProjectilesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/projectiles/ChainDamage.h"
#include "game/player/projectiles/Damage.h"
#include "game/player/projectiles/DamageBase.h"
#include "game/player/projectiles/DamageManager.h"
#include "game/player/projectiles/ExplosionObject.h"
#include "game/player/projectiles/MoverBullet.h"
#include "game/player/projectiles/MoverMissile.h"
#include "game/player/projectiles/ProjectileImpactScheme.h"
#include "game/player/projectiles/RayShoot.h"

namespace game {

void RegisterPlayerProjectilesTypes() {
    engine::TypeOf<ProjectileImpactScheme>();
    engine::TypeOf<DamageBase>();
    engine::TypeOf<RayShoot>();
    engine::TypeOf<Damage>();
    engine::TypeOf<ChainDamage>();
    engine::TypeOf<MoverBullet>();
    engine::TypeOf<MoverMissile>();
    engine::TypeOf<ExplosionObject>();
    engine::TypeOf<DamageManager>();
}

}  // namespace game
