// DogSpot: the place beside the player where the dog of one slot stands; a child of the dog manager.
#pragma once

#include "game/core/services/BaseBehaviour.h"
#include "game/gameplay/dogs/DogSlot.h"

namespace game {

class DogSpot : public BaseBehaviour {
public:
    DogSlot slot = DogSlot::None;

    DogSlot Slot() const { return slot; }

    static void Describe(engine::TypeBuilder<DogSpot>& t);
};

}  // namespace game
