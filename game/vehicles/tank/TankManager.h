// TankManager: a tank's own parts. Stand-in: only its presence, which tells a deformable car that a tank
// touches it; the tank comes with its Part.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class TankManager : public engine::MonoBehaviour {
public:
    static void Describe(engine::TypeBuilder<TankManager>&) {}
};

}  // namespace game
