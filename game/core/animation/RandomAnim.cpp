#include "game/core/animation/RandomAnim.h"

#include "engine/math/Random.h"

namespace game {

void RandomAnim::Start() {
    m_Animator = GetComponent<engine::Animator>();
    PickIdle();
}

void RandomAnim::Update() {
    if (m_Animator && m_Animator->GetCurrentAnimatorStateInfo(0).IsName("Start"))
        PickIdle();
}

void RandomAnim::PickIdle() {
    random = engine::Random::Range(0, 7);
    if (m_Animator)
        m_Animator->SetInteger("RandomIdle", random);
}

}  // namespace game
