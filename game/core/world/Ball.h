// Ball: a showcase's ball marker; no behaviour.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class Ball : public engine::MonoBehaviour {};

}  // namespace game
