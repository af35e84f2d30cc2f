// ClimbTrigger: a marker component with no behaviour of its own.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ClimbTrigger : public engine::MonoBehaviour {};

}  // namespace game
