// AISkateboardController: the skateboard template's AI slot. NPC skaters are moved by the gyroboard's AI
// controller, so this one does nothing.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class AISkateboardController : public engine::MonoBehaviour {
public:
    static void Describe(engine::TypeBuilder<AISkateboardController>&) {}
};

}  // namespace game
