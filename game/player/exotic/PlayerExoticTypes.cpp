/*
 * A single call asks the engine for the type of four weapon classes, so its caller needs none of
 * their headers.
 */
#include "game/player/exotic/PlayerExoticTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/exotic/BeamWeapon.h"
#include "game/player/exotic/Destroyer.h"
#include "game/player/exotic/FlamethrowerWeapon.h"
#include "game/player/exotic/Gun.h"

namespace game {

void RegisterPlayerExoticTypes() {
    engine::TypeOf<FlamethrowerWeapon>();
    engine::TypeOf<BeamWeapon>();
    engine::TypeOf<Destroyer>();
    engine::TypeOf<Gun>();
}

}  // namespace game
