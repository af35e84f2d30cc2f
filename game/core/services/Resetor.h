// Resetor: on the root of each pooled human and of the player; resets every IResetable on its object and
// below it (inactive ones included). The list is collected at the first reset and then kept, so a
// component added later is not reset by it.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/core/services/IResetable.h"

namespace game {

class Resetor : public engine::MonoBehaviour {
public:
    Resetor() = default;
    // A copy collects its own list.
    Resetor(const Resetor& other) : engine::MonoBehaviour(other) {}

    void ResetStates();

private:
    // Runtime state
    std::vector<engine::Ref<IResetable>> resetables;
    bool collected = false;
};

}  // namespace game
