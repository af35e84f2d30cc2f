/*
 * Registers MissionManager, the only type in this group, with the engine's registry.
 */
#include "game/gameplay/missions/GameplayMissionsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/missions/MissionManager.h"

namespace game {

void RegisterGameplayMissionsTypes() {
    engine::TypeOf<MissionManager>();
}

}  // namespace game
