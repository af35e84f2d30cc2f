/*
 * Keeps a random walk running on the walker for as long as the module is enabled.
 */
#include "game/ai/npc/FreeWalkAIModule.h"

#include "engine/core/GameObject.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/core/services/CustomUnityExtensions.h"

namespace game {

void FreeWalkAIModule::Awake() {
    walker = CustomUnityExtensions::GetComponentSafe<NavmeshWalker>(gameObject());
}

// The check keeps a running walk alive; ordering one every frame would keep replacing its
// destination.
void FreeWalkAIModule::Update() {
    if (walker && !walker->CompareCommand(this, NavmeshWalkerState::RandomWalk))
        walker->GoRandom(this, NavmeshWalkerSpeed::Walk);
}

void FreeWalkAIModule::OnDisable() {
    if (walker)
        walker->Stop();
}

}  // namespace game
