// FreeWalkAIModule: the NPC behaviour module that walks a person around freely. Stand-in: its enabled
// switch only; the walking comes with the NPC behaviour modules.
#pragma once

#include "game/ai/framework/AbstractAIScript.h"

namespace game {

class FreeWalkAIModule : public AbstractAIScript {
public:
    static void Describe(engine::TypeBuilder<FreeWalkAIModule>& t) { t.Base<AbstractAIScript>(); }
};

}  // namespace game
