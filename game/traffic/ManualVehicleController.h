// ManualVehicleController: the direct steering and pedal commands of a service-car script. Stand-in: an AI
// script that the control modes switch on and off; its driving comes later.
#pragma once

#include "game/ai/AbstractAIScript.h"

namespace game {

class ManualVehicleController : public AbstractAIScript {};

}  // namespace game
