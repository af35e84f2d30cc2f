// BurningAIModule: running around in panic while on fire, to a new random point every 3 to 5 seconds.
#pragma once

#include "game/ai/framework/AbstractAIScript.h"
#include "game/core/services/DurationTimer.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

class NavmeshWalker;

class BurningAIModule : public AbstractAIScript {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<BurningAIModule>& t) { t.Base<AbstractAIScript>(); }

private:
    void RunSomewhere();

    // Collaborators found at creation
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<NavmeshWalker> walker;

    // Runtime state
    DurationTimer findPositionTimer;
};

}  // namespace game
