/*
 * Adds a reset to the base pool's pop, and finds humans in the world by their lack of a parent.
 */
#include "game/ai/pools/HumanPooler.h"

namespace game {

Resetor* HumanPooler::Pop() {
    Resetor* human = Pooler<Resetor>::Pop();
    if (human)
        human->ResetStates();
    return human;
}

void HumanPooler::GetSpawned(std::vector<Resetor*>& list) const {
    for (const auto& human : allItems)
        if (human && human->transform()->parent() == nullptr)
            list.push_back(human.get());
}

}  // namespace game
