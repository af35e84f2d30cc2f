// CurveVehicleController: the lane-following driver. Stand-in: an AI script that the control modes switch on
// and off; its driving comes later.
#pragma once

#include "game/ai/framework/AbstractAIScript.h"

namespace game {

class CurveVehicleController : public AbstractAIScript {};

}  // namespace game
