// AnimationSimulator: the hidden pair of simulated characters that pose melee grabs. A grab's kinematic
// animations play on them, and the real attacker and victim copy their poses; cameraAnchor, placed between
// them, frames the grab's space test and is what the orbit camera follows during a grab. A stopped
// character goes back to the T-pose and is switched off two frames later.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

class AnimationSimulator : public engine::MonoBehaviour {
public:
    // The simulated attacker and victim.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Animator> victimAnimator;
    engine::Ref<engine::Transform> cameraAnchor;

    void Awake() override;
    void Update() override;

    void RunSimulation(int stateHash);
    void StopSimulation();
    void RunVictimSimulation(int stateHash);
    void StopVictimSimulation();

    static void Describe(engine::TypeBuilder<AnimationSimulator>& t);

private:
    static void Run(engine::Animator* character, int stateHash, int& countdown);
    void Stop(engine::Animator* character, int& countdown) const;
    static void CountDown(engine::Animator* character, int& countdown);

    // Runtime state
    int tposeHash = 0;
    int countdown = 0;
    int victimCountdown = 0;
};

}  // namespace game
