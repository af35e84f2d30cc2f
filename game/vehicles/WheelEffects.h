// WheelEffects: the tyre smoke and skid trail of one wheel. Stand-in: the car holds one per wheel; the
// smoke and trails come with the skid effects.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class WheelEffects : public engine::MonoBehaviour {};

}  // namespace game
