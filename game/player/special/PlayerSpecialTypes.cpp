/*
 * Calls TypeOf once for each of four weapon classes, so that a single call to this function covers
 * them all.
 */
#include "game/player/special/PlayerSpecialTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/special/BeamWeapon.h"
#include "game/player/special/Destroyer.h"
#include "game/player/special/FlamethrowerWeapon.h"
#include "game/player/special/Gun.h"

namespace game {

void RegisterPlayerSpecialTypes() {
    engine::TypeOf<FlamethrowerWeapon>();
    engine::TypeOf<BeamWeapon>();
    engine::TypeOf<Destroyer>();
    engine::TypeOf<Gun>();
}

}  // namespace game
