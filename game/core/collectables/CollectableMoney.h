// CollectableMoney: a money pick-up worth `value`.
#pragma once

#include "game/core/collectables/CollectableItem.h"

namespace game {

class CollectableMoney : public CollectableItem {
public:
    int value = 0;

    static void Describe(engine::TypeBuilder<CollectableMoney>& t);
};

}  // namespace game
