/*
 * Exposes the spot's slot to data, which ties it to a dog.
 */
#include "game/gameplay/dogs/DogSpot.h"

#include "engine/data/Field.h"

namespace game {

void DogSpot::Describe(engine::TypeBuilder<DogSpot>& t) {
    engine::Field(t, "slot", &DogSpot::slot);
}

}  // namespace game
