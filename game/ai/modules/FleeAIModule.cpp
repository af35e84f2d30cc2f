/*
 * Makes a body run from the player and frees it when it gets stuck. FixedUpdate watches the speed
 * while there is a chaser; after StuckTime spent too slow, it drops the cost of the flee area and
 * switches to random running. From then on Update picks a new random point whenever the agent
 * comes to rest. Disabling the module puts the area cost back and clears the stuck state, so the
 * next enabling begins with a plain flight.
 */
#include "game/ai/modules/FleeAIModule.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"

namespace game {

void FleeAIModule::Describe(engine::TypeBuilder<FleeAIModule>& t) {
    t.Base<AbstractAIScript>();
    engine::Field(t, "clip", &FleeAIModule::clip);
}

void FleeAIModule::Awake() {
    walker = CustomUnityExtensions::GetComponentSafe<NavmeshWalker>(gameObject());
    agent = CustomUnityExtensions::GetComponentSafe<engine::NavMeshAgent>(ComponentsRoot());
    audio = CustomUnityExtensions::GetComponentSafe<engine::AudioSource>(gameObject());
    player = ServiceLocator::GetGameObject(Tags::Player);
    // One clip is drawn per object and kept, so the same body repeats the same scream. The upper
    // end is excluded: four clips give an index from 0 to 3.
    clipNum = clip.empty() ? 0 : engine::Random::Range(0, static_cast<int>(clip.size()));
}

void FleeAIModule::OnEnable() {
    // The player may not have existed when Awake ran, so the lookup is repeated here.
    if (!player)
        player = ServiceLocator::GetGameObject(Tags::Player);
    if (walker)
        walker->Flee(this, player.get());
}

void FleeAIModule::OnDisable() {
    if (walker)
        walker->Stop();
    SetFleeAreaCost(FleeAreaCost);
    scream = false;
    stuckTimer.Stop();
    researchTimer.Stop();
}

void FleeAIModule::SetFleeAreaCost(float cost) {
    // The cost can be set only on an active agent placed on the mesh; otherwise the call is
    // skipped.
    if (agent && agent->enabled() && agent->isOnNavMesh())
        agent->SetAreaCost(FleeArea, cost);
}

void FleeAIModule::FixedUpdate() {
    if (!walker || !walker->ChaserTransform())
        return;
    const float speed = walker->GetLastVelocity().magnitude();
    // One step at normal speed cancels the wait, so only an unbroken slow spell counts as being
    // stuck.
    if (speed >= StuckSpeed) {
        stuckTimer.Stop();
    } else if (!stuckTimer.Running()) {
        stuckTimer.Run(StuckTime);
        // The scream comes when the slow spell begins, not when it ends, and the flag allows no
        // second one until the body is declared stuck or the module is disabled.
        if (!scream && audio && !audio->isPlaying() && !clip.empty() && clip[clipNum]) {
            audio->PlayOneShot(clip[clipNum]);
            scream = true;
        }
    }
    if (stuckTimer.Done()) {
        stuckTimer.Stop();
        // With no cost on the flee area, the random paths that follow may cross it freely.
        SetFleeAreaCost(0.0f);
        scream = false;
        walker->GoRandom(this, NavmeshWalkerSpeed::RunFast);
        // Gives the agent time to start moving; otherwise Update could see it at rest and ask for
        // another point at once.
        researchTimer.Run(ResearchInterval);
    }
}

void FleeAIModule::Update() {
    if (!walker || !agent)
        return;
    // After the switch to random running: a new point whenever the agent comes to rest, but not more
    // often than once a second, so that an unreachable point is not searched for again every frame.
    if (walker->ChaserTransform() == player.get() || agent->desiredVelocity().magnitude() >= 0.1f)
        return;
    if (researchTimer.InProgress())
        return;
    researchTimer.Run(ResearchInterval);
    walker->GoRandom(this, NavmeshWalkerSpeed::RunFast);
}

}  // namespace game
