// The attacker locator: the effect looks at its attacker and sizes its particles' sphere and inward speed to
// the attacker's distance.
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "game/player/powers/locateAttacker.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace playertest {

using LocateAttackerTest = coretest::GameTest;

TEST_F(LocateAttackerTest, TheEffectFacesItsAttackerAndDrawsItsParticlesInFromItsDistance) {
    GameObject* attacker = Make("Attacker");
    attacker->transform()->SetPosition({10, 0, 0});
    GameObject* effect = Make("Effect");
    effect->SetActive(false);
    GameObject* holder = Make("Holder", effect);
    GameObject* master = Make("Particles", holder);
    auto* particles = master->AddComponent<ParticleSystem>();
    particles->main().startLifetime = 2.0f;
    auto* locator = effect->AddComponent<game::locateAttacker>();
    locator->attacker = attacker;
    effect->SetActive(true);
    Step(0.02f);

    EXPECT_GT(Vector3::Dot(effect->transform()->forward(), Vector3::right), 0.999f);
    EXPECT_NEAR(master->transform()->localEulerAngles().y, 270.0f, 0.01f);
    EXPECT_NEAR(locator->Distance(), 10.0f, 1e-3f);
    EXPECT_NEAR(particles->shape().radius, 10.0f, 1e-3f);
    EXPECT_NEAR(particles->main().startSpeed, -0.05f * 10.0f - 10.0f / 2.0f, 1e-3f);

    attacker->transform()->SetPosition({0, 0, -4});  // it moves: the effect follows it
    Step(0.02f);
    EXPECT_GT(Vector3::Dot(effect->transform()->forward(), Vector3::back), 0.999f);
    EXPECT_NEAR(particles->shape().radius, 4.0f, 1e-3f);
}

}  // namespace playertest
