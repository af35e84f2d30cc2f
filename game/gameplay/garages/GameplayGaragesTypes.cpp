/*
 * Asks for the type of each of the four garage components once; the door state is an enum with its
 * own name table and is not listed.
 */
#include "game/gameplay/garages/GameplayGaragesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/garages/GarageControlZone.h"
#include "game/gameplay/garages/GarageDoors.h"
#include "game/gameplay/garages/GarageInterior.h"
#include "game/gameplay/garages/GarageManager.h"

namespace game {

void RegisterGameplayGaragesTypes() {
    engine::TypeOf<GarageControlZone>();
    engine::TypeOf<GarageDoors>();
    engine::TypeOf<GarageInterior>();
    engine::TypeOf<GarageManager>();
}

}  // namespace game
