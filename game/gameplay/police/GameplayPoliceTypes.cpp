/*
 * Asks the engine for the police job component's type so the registry knows it.
 */
#include "game/gameplay/police/GameplayPoliceTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/police/CrimeObjectives.h"

namespace game {

void RegisterGameplayPoliceTypes() {
    engine::TypeOf<CrimeObjectives>();
}

}  // namespace game
