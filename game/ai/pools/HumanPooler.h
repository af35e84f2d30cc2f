// HumanPooler: the pool of one kind of NPC human; every human it hands out has been reset.
#pragma once

#include <vector>

#include "game/ai/pools/Pooler.h"
#include "game/core/services/Resetor.h"

namespace game {

class HumanPooler : public Pooler<Resetor> {
public:
    // The base pop, then the human's reset; nothing when the pool is empty.
    Resetor* Pop() override;
    // Appends every owned human loose in the world (out of the pool, not seated on or in a vehicle);
    // does not clear the list first.
    void GetSpawned(std::vector<Resetor*>& list) const;
};

}  // namespace game
