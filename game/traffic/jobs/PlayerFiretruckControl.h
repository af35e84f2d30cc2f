// PlayerFiretruckControl: the player's control of a fire truck. Stand-in: only its presence, which the player
// monitor tests; the water cannon comes with the car jobs.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class PlayerFiretruckControl : public engine::MonoBehaviour {
public:
    static void Describe(engine::TypeBuilder<PlayerFiretruckControl>&) {}
};

}  // namespace game
