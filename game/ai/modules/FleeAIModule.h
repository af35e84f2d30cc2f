// FleeAIModule: runs straight away from the player; when that stalls (below 4 m/s for a second) it screams
// once and runs between random points instead, with the costly navigation area 3 made free for the run.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "game/ai/framework/AbstractAIScript.h"
#include "game/core/services/DurationTimer.h"

namespace engine {
class AudioSource;
class NavMeshAgent;
}  // namespace engine

namespace game {

class NavmeshWalker;

class FleeAIModule : public AbstractAIScript {
public:
    static constexpr float StuckSpeed = 4.0f;  // m/s
    static constexpr float StuckTime = 1.0f;
    // The navigation area fleeing people may cross when cornered, and its normal cost.
    static constexpr int FleeArea = 3;
    static constexpr float FleeAreaCost = 5.0f;
    // The least time between two searches for a new running point.
    static constexpr float ResearchInterval = 1.0f;

    FleeAIModule() : stuckTimer(true) {}
    FleeAIModule(const FleeAIModule& other) : AbstractAIScript(other), clip(other.clip), stuckTimer(true) {}

    // Editor-set: the screams.
    std::vector<std::shared_ptr<engine::AudioClip>> clip;

    bool Screamed() const { return scream; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<FleeAIModule>& t);

private:
    void SetFleeAreaCost(float cost);

    // Collaborators found at creation
    engine::Ref<NavmeshWalker> walker;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::AudioSource> audio;

    // Runtime state
    DurationTimer stuckTimer;
    DurationTimer researchTimer;
    int clipNum = 0;
    bool scream = false;
};

}  // namespace game
