/*
 * Registers QuestsManager, the one type this group has, with the engine's registry.
 */
#include "game/gameplay/goals/GameplayGoalsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/goals/QuestsManager.h"

namespace game {

void RegisterGameplayGoalsTypes() {
    engine::TypeOf<QuestsManager>();
}

}  // namespace game
