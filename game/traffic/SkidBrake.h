// SkidBrake: the braking helper of an AI-driven car. Stand-in: an AI script that the control modes switch on
// and off; its braking comes later.
#pragma once

#include "game/ai/AbstractAIScript.h"

namespace game {

class SkidBrake : public AbstractAIScript {};

}  // namespace game
