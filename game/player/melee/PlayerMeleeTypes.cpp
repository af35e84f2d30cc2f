/*
 * Calls TypeOf for each of the melee types and drops the result, since the call is made only for
 * its registering effect; a further melee type that data files must name needs its own call here.
 */
#include "game/player/melee/PlayerMeleeTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/melee/AdvancedFightController.h"
#include "game/player/melee/AnimationSimulator.h"
#include "game/player/melee/FightController.h"
#include "game/player/melee/FightMovementDefinitions.h"
#include "game/player/melee/FightSoundsScriptableObject.h"
#include "game/player/melee/HitHandler.h"
#include "game/player/melee/HitResolver.h"
#include "game/player/melee/SimulatedCharacter.h"

namespace game {

void RegisterPlayerMeleeTypes() {
    engine::TypeOf<AnimationSimulator>();
    engine::TypeOf<SimulatedCharacter>();
    engine::TypeOf<FightMovementDefinitions>();
    engine::TypeOf<FightSoundsScriptableObject>();
    engine::TypeOf<HitResolver>();
    engine::TypeOf<AdvancedFightController>();
    engine::TypeOf<FightController>();
    engine::TypeOf<HitHandler>();
}

}  // namespace game
