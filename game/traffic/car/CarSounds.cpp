/*
 * Binds the five sound sources to the names under which a vehicle's data sets them.
 */
#include "game/traffic/car/CarSounds.h"

#include "engine/data/Field.h"

namespace game {

void CarSounds::Describe(engine::TypeBuilder<CarSounds>& t) {
    engine::Field(t, "idleEngine", &CarSounds::idleEngine);
    engine::Field(t, "crash", &CarSounds::crash);
    engine::Field(t, "horn", &CarSounds::horn);
    engine::Field(t, "openDoor", &CarSounds::openDoor);
    engine::Field(t, "closeDoor", &CarSounds::closeDoor);
}

}  // namespace game
