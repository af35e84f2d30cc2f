/*
 * Plays states on two independent characters, each paired with its own countdown. Starting one
 * activates it and cancels its countdown; stopping it begins a countdown that Update runs down
 * until the object is deactivated.
 */
#include "game/player/melee/AnimationSimulator.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"

namespace game {

namespace {
// Stop sets 2, the next Update makes it 1, and the one after reaches 0 and deactivates the
// character.
constexpr int kStopFrames = 2;
}

void AnimationSimulator::Describe(engine::TypeBuilder<AnimationSimulator>& t) {
    engine::Field(t, "animator", &AnimationSimulator::animator);
    engine::Field(t, "victimAnimator", &AnimationSimulator::victimAnimator);
    engine::Field(t, "cameraAnchor", &AnimationSimulator::cameraAnchor);
}

void AnimationSimulator::Awake() {
    // Must precede the Stop calls, which play this state.
    tposeHash = engine::Animator::StringToHash("Base Layer.tpose");
    Stop(animator.get(), countdown);
    Stop(victimAnimator.get(), victimCountdown);
}

void AnimationSimulator::Update() {
    CountDown(animator.get(), countdown);
    CountDown(victimAnimator.get(), victimCountdown);
}

void AnimationSimulator::RunSimulation(int stateHash) {
    Run(animator.get(), stateHash, countdown);
}

void AnimationSimulator::StopSimulation() {
    Stop(animator.get(), countdown);
}

void AnimationSimulator::RunVictimSimulation(int stateHash) {
    Run(victimAnimator.get(), stateHash, victimCountdown);
}

void AnimationSimulator::StopVictimSimulation() {
    Stop(victimAnimator.get(), victimCountdown);
}

void AnimationSimulator::Run(engine::Animator* character, int stateHash, int& countdown) {
    // Without this, a character restarted right after a stop would be switched off mid-animation.
    countdown = 0;
    if (!character)
        return;
    character->gameObject()->SetActive(true);
    character->Play(stateHash, 0, 0.0f);
}

void AnimationSimulator::Stop(engine::Animator* character, int& countdown) const {
    countdown = kStopFrames;
    if (character)
        character->Play(tposeHash, 0, 0.0f);
}

void AnimationSimulator::CountDown(engine::Animator* character, int& countdown) {
    // Zero means no switch-off is pending.
    if (countdown <= 0)
        return;
    if (--countdown == 0 && character)
        character->gameObject()->SetActive(false);
}

}  // namespace game
