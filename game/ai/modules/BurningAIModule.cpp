/*
 * Keeps a burning body running by giving its walker a new random destination each time a timer
 * runs out. Enabling starts the first run at once, and disabling stops both the timer and the
 * walker.
 */
#include "game/ai/modules/BurningAIModule.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/core/services/CustomUnityExtensions.h"

namespace game {

void BurningAIModule::Awake() {
    agent = CustomUnityExtensions::GetComponentSafe<engine::NavMeshAgent>(ComponentsRoot());
    walker = CustomUnityExtensions::GetComponentSafe<NavmeshWalker>(gameObject());
}

void BurningAIModule::RunSomewhere() {
    if (walker)
        walker->GoRandom(this, NavmeshWalkerSpeed::RunFast);
    // The integer range excludes its upper end, so the wait is 3, 4 or 5 seconds.
    findPositionTimer.Run(static_cast<float>(engine::Random::Range(3, 6)));
}

void BurningAIModule::OnEnable() {
    RunSomewhere();
}

void BurningAIModule::OnDisable() {
    findPositionTimer.Stop();
    if (walker)
        walker->Stop();
}

void BurningAIModule::Update() {
    // While the agent is disabled no new run is ordered.
    if (agent && agent->enabled() && findPositionTimer.Done())
        RunSomewhere();
}

}  // namespace game
