// WreckHelper: the part of a tank's wreck that the camera watches after the explosion. So far only the
// object the orbit camera follows; the turret fix and the return to the player come with the tank.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class WreckHelper : public engine::MonoBehaviour {};

}  // namespace game
