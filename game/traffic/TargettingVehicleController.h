// TargettingVehicleController: the driver to a point or an object. Stand-in: an AI script that the control
// modes switch on and off; its driving comes later.
#pragma once

#include "game/ai/AbstractAIScript.h"

namespace game {

class TargettingVehicleController : public AbstractAIScript {};

}  // namespace game
