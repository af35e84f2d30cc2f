#include "game/gameplay/garages/GameplayGaragesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/garages/GarageControlZone.h"

namespace game {

void RegisterGameplayGaragesTypes() {
    engine::TypeOf<GarageControlZone>();
}

}  // namespace game
