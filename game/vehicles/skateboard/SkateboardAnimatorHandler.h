// SkateboardAnimatorHandler: the board's own animator: its grounded, get-on, jump, fall and land states,
// the in-air flag, the start and push triggers and the riding-direction blend. The skateboard driver
// enables it when the rider reaches the board; the controller drives the rest.
#pragma once

#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "game/core/animation/AnimatorState.h"
#include "game/core/animation/AutoBlend.h"

namespace game {

class SkateboardAnimatorHandler : public engine::MonoBehaviour {
public:
    static constexpr float DirectionBlendSpeed = 2.0f;

    SkateboardAnimatorHandler() { SetAnimator(nullptr); }

    engine::Animator* Animator() const { return animator.get(); }
    void SetAnimator(engine::Animator* value);

    AutoBlend& Direction() { return *direction; }
    AnimatorState& GroundedState() { return *grounded; }
    AnimatorState& GetOnState() { return *getOn; }
    AnimatorState& JumpState() { return *jump; }
    AnimatorState& FallState() { return *fall; }
    AnimatorState& LandState() { return *land; }

    bool InAir() const { return animator && animator->GetBool(InAirId); }
    void SetInAir(bool value) {
        if (animator)
            animator->SetBool(InAirId, value);
    }
    void TriggerStart() {
        if (animator)
            animator->SetTrigger(StartId);
    }
    void TriggerPush() {
        if (animator)
            animator->SetTrigger(PushId);
    }

    void Awake() override;

    static void Describe(engine::TypeBuilder<SkateboardAnimatorHandler>&) {}

private:
    inline static const int InAirId = engine::Animator::StringToHash("InAir");
    inline static const int StartId = engine::Animator::StringToHash("Start");
    inline static const int PushId = engine::Animator::StringToHash("Push");

    engine::Ref<engine::Animator> animator;
    std::optional<AutoBlend> direction;
    std::optional<AnimatorState> grounded, getOn, jump, fall, land;
};

}  // namespace game
