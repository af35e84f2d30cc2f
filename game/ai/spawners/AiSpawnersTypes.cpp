/*
 * Asks the engine's type registry for fourteen component classes: spawners, the points they spawn
 * at, the player respawner and the two components that remove distant objects. The results of the
 * TypeOf calls are dropped, so the function is called only for what the lookups do in the
 * registry. A new spawner class needs its own line here.
 */
#include "game/ai/spawners/AiSpawnersTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ai/spawners/AIVehicleSpawner.h"
#include "game/ai/spawners/AirplaneSpawner.h"
#include "game/ai/spawners/CarSpawnPoint.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/ai/spawners/DistantTankDestroyer.h"
#include "game/ai/spawners/HumanSpawner.h"
#include "game/ai/spawners/PlayerRespawner.h"
#include "game/ai/spawners/SpawnPoint.h"
#include "game/ai/spawners/TankSpawnPoint.h"
#include "game/ai/spawners/TankSpawner.h"
#include "game/ai/spawners/VehicleSpawner.h"

namespace game {

void RegisterAiSpawnersTypes() {
    engine::TypeOf<SpawnPoint>();
    engine::TypeOf<CarSpawnPoint>();
    engine::TypeOf<VehicleSpawner>();
    engine::TypeOf<HumanSpawner>();
    engine::TypeOf<DestroyGameObject>();
    engine::TypeOf<PlayerRespawner>();
    engine::TypeOf<AIMechSpawner>();
    engine::TypeOf<AITankSpawner>();
    engine::TypeOf<TankSpawnPoint>();
    engine::TypeOf<MechSpawnPoint>();
    engine::TypeOf<TankSpawner>();
    engine::TypeOf<MechSpawner>();
    engine::TypeOf<DistantTankDestroyer>();
    engine::TypeOf<AirplaneSpawner>();
}

}  // namespace game
