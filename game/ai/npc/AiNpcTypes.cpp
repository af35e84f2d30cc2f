/*
 * Asks the engine for the type of each component and data class of the NPC movement and decision
 * code, one call per class.
 */
#include "game/ai/npc/AiNpcTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ai/npc/AIScanner.h"
#include "game/ai/npc/AIScannerZones.h"
#include "game/ai/npc/AITransitions.h"
#include "game/ai/npc/AggressionTracker.h"
#include "game/ai/npc/BlockRotationManager.h"
#include "game/ai/npc/FreeWalkAIModule.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/ai/npc/RandomPositionFinder.h"

namespace game {

// The results are dropped because the calls are made for the registration alone; a class that data
// files must name needs its own call.
void RegisterAiNpcTypes() {
    engine::TypeOf<AIScanner>();
    engine::TypeOf<NavmeshWalker>();
    engine::TypeOf<AITransitions>();
    engine::TypeOf<AggressionTracker>();
    engine::TypeOf<AIScannerZonesScriptableObject>();
    engine::TypeOf<FreeWalkAIModule>();
    engine::TypeOf<BlockRotationManager>();
    engine::TypeOf<RandomPositionFinder>();
}

}  // namespace game
