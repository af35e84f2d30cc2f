#include "game/ai/npc/AiNpcTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ai/npc/AIScanner.h"
#include "game/ai/npc/BlockRotationManager.h"
#include "game/ai/npc/FreeWalkAIModule.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/ai/npc/RandomPositionFinder.h"

namespace game {

void RegisterAiNpcTypes() {
    engine::TypeOf<AIScanner>();
    engine::TypeOf<NavmeshWalker>();
    engine::TypeOf<FreeWalkAIModule>();
    engine::TypeOf<BlockRotationManager>();
    engine::TypeOf<RandomPositionFinder>();
}

}  // namespace game
