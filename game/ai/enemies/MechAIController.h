// MechAIController: the enemy mech's controller. Stand-in: only the type, which the wanted level tests to
// sound its alarm; the mech's brain comes with the AI.
#pragma once

#include "game/ai/framework/AIController.h"

namespace game {

class MechAIController : public AIController {
public:
    static void Describe(engine::TypeBuilder<MechAIController>& t) { t.Base<AIController>(); }
};

}  // namespace game
