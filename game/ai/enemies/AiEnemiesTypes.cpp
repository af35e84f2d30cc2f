/*
 * Calls TypeOf once for each concrete enemy component and discards the results, so the calls
 * matter only for their registering effect.
 */
#include "game/ai/enemies/AiEnemiesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ai/enemies/EnemyExplosion.h"
#include "game/ai/enemies/EnemyGunRaycast.h"
#include "game/ai/enemies/HelicopterAI.h"
#include "game/ai/enemies/HelicopterAIConfig.h"
#include "game/ai/enemies/HelicopterAim.h"
#include "game/ai/enemies/MechAIController.h"
#include "game/ai/enemies/TankAIController.h"
#include "game/ai/enemies/VirtualPlayer.h"

namespace game {

// A new component that data files should name needs its own line here; the shared tank and mech
// base is not listed.
void RegisterAiEnemiesTypes() {
    engine::TypeOf<HelicopterAIConfig>();
    engine::TypeOf<HelicopterAI>();
    engine::TypeOf<HelicopterAim>();
    engine::TypeOf<EnemyGunRaycast>();
    engine::TypeOf<VirtualPlayer>();
    engine::TypeOf<EnemyExplosion>();
    engine::TypeOf<TankAIController>();
    engine::TypeOf<MechAIController>();
}

}  // namespace game
