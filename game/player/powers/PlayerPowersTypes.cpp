/*
 * Calls engine::TypeOf once for each of nine component classes and keeps no state of its own.
 */
#include "game/player/powers/PlayerPowersTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/powers/Ability.h"
#include "game/player/powers/AbilityShockWave.h"
#include "game/player/powers/LaserEyesController.h"
#include "game/player/powers/LightningStormAbility.h"
#include "game/player/powers/MagicController.h"
#include "game/player/powers/MagicShield.h"
#include "game/player/powers/ProgressiveExplosion.h"
#include "game/player/powers/laser.h"
#include "game/player/powers/locateAttacker.h"

namespace game {

// A new powers class that data files should name needs its own line here. The function has to run
// before such data is loaded, or the names are not yet known.
void RegisterPlayerPowersTypes() {
    engine::TypeOf<Ability>();
    engine::TypeOf<LightningStormAbility>();
    engine::TypeOf<MagicShield>();
    engine::TypeOf<AbilityShockWave>();
    engine::TypeOf<ProgressiveExplosion>();
    engine::TypeOf<LaserEyesController>();
    engine::TypeOf<MagicController>();
    engine::TypeOf<laser>();
    engine::TypeOf<locateAttacker>();
}

}  // namespace game
