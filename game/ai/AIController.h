// AIController: the base of the AI vehicles' controllers (enemy tanks, mechs). Stand-in: only the type
// that the boss spawners hand out and the wanted level remembers; the state machine comes with the AI.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class AIController : public engine::MonoBehaviour {};

}  // namespace game
