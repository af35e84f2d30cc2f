// Crossroads: marks a junction object; it has no behaviour.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class Crossroads : public engine::MonoBehaviour {};

}  // namespace game
