/*
 * Searches the hierarchy once, then resets in the order found, passing over components destroyed
 * since through their emptied references.
 */
#include "game/core/services/Resetor.h"

#include "engine/core/GameObject.h"

namespace game {

void Resetor::ResetStates() {
    if (!collected) {
        collected = true;
        for (IResetable* r : GetComponentsInChildren<IResetable>(true))
            resetables.emplace_back(r);
    }
    for (const auto& r : resetables)
        if (r)
            r->ResetStates();
}

}  // namespace game
