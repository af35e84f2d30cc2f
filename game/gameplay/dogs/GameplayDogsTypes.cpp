/*
 * Asks for the type of each of the four dog components once; a new component needs its own line
 * here to be registered with them.
 */
#include "game/gameplay/dogs/GameplayDogsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/dogs/Dog.h"
#include "game/gameplay/dogs/DogManager.h"
#include "game/gameplay/dogs/DogSpot.h"
#include "game/gameplay/dogs/DogSpotsFollower.h"

namespace game {

void RegisterGameplayDogsTypes() {
    engine::TypeOf<Dog>();
    engine::TypeOf<DogSpot>();
    engine::TypeOf<DogManager>();
    engine::TypeOf<DogSpotsFollower>();
}

}  // namespace game
