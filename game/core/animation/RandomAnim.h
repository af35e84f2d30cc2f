// RandomAnim: picks a random idle (0 to 6) in the animator's "RandomIdle" at its first frame and again in
// every frame that layer 0 is in the state "Start".
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"

namespace game {

class RandomAnim : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> m_Animator;
    int random = 0;
    bool startAnim = false;

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<RandomAnim>& t) {
        engine::Field(t, "m_Animator", &RandomAnim::m_Animator);
        engine::Field(t, "random", &RandomAnim::random);
        engine::Field(t, "startAnim", &RandomAnim::startAnim);
    }

private:
    void PickIdle();
};

}  // namespace game
