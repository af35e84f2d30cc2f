#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "engine/physics/Rigidbody.h"
#include "game/core/health/EnergyScript.h"
#include "game/player/modules/FlyController.h"
#include "game/player/modules/GlideController.h"
#include "game/player/modules/WingsController.h"
#include "game/player/motor/CharacterControl.h"
#include "game/player/motor/CharacterModesHandler.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "tests/game/player/PlayerScene.h"

using namespace engine;
using game::CharacterMode;

namespace playertest {

// The flying character (the second template) on the test ground, with keys for the lift and descend buttons.
class GlideAndFlyTest : public PlayerScene {
protected:
    explicit GlideAndFlyTest(bool winged = false) {
        engine::TouchInput::SetKeyBindings(*engine::TouchKeyBindings::Parse(R"({
            "axes": {"HorizontalJoystick": {"negative": "a", "positive": "d"},
                     "VerticalJoystick": {"negative": "s", "positive": "w"}},
            "buttons": {"JumpButton": ["space"], "FlyButton": ["t"], "FlyUpButton": ["u"],
                        "FlyDownButton": ["n"]}})",
                                                                            "glide and fly test bindings"));
        saves->PlayerSave()->characterIndex = 1;
        GameObject* t = test_support::Characters::PlayerCharacters()[1];
        if (winged) {
            // The character's own wings, with the front wings gliding at once and for good.
            auto* w = t->GetComponent<game::WingsController>();
            w->frontWingsAnimationSettings.startGlideTimeMin = 0.0f;
            w->frontWingsAnimationSettings.startGlideTimeMax = 0.0f;
            w->frontWingsAnimationSettings.glideDelayMin = 100.0f;
            w->frontWingsAnimationSettings.glideDelayMax = 100.0f;
        } else {
            // The steady thrust of a jet pack, sized for the character's 65 kg.
            auto* f = t->GetComponent<game::FlyController>();
            f->flyStyle = game::FlyController::FlyStyle::Mechanic;
            f->upForce = 3000.0f;
            f->downForce = 3000.0f;
            f->horizontalForce = 6000.0f;
        }
        player = CreatePlayer();
        body = player->GetComponent<Rigidbody>();
        glide = player->GetComponent<game::GlideController>();
        fly = player->GetComponent<game::FlyController>();
        modes = player->GetComponent<game::CharacterModesHandler>();
        energy = player->GetComponent<game::EnergyScript>();
        Step(0.02f, 10);
    }
    Vector3 Position() const { return player->transform()->position(); }
    CharacterMode Mode() { return modes->GetRunningMode(); }
    void Tap(KeyCode key) {
        Press(key);
        Step(0.02f);
        Release(key);
    }
    // Lifted to the height and dropped until the glide starts.
    void DropUntilGliding(float height) {
        player->transform()->SetPosition({0, height, 0});
        for (int i = 0; i < 200 && Mode() != CharacterMode::Glide; ++i)
            Step(0.02f);
        ASSERT_EQ(Mode(), CharacterMode::Glide);
    }

    GameObject* player;
    Rigidbody* body;
    game::GlideController* glide;
    game::FlyController* fly;
    game::CharacterModesHandler* modes;
    game::EnergyScript* energy;
};

TEST_F(GlideAndFlyTest, AFastFallFarAboveTheGroundGlidesUntilLanding) {
    ASSERT_NE(fly, nullptr);
    player->transform()->SetPosition({0, 80, 0});
    // Below 10 m/s of falling there is no glide.
    while (body->velocity().y > -9.0f)
        Step(0.02f);
    EXPECT_FALSE(glide->Runnable());
    EXPECT_NE(Mode(), CharacterMode::Glide);
    DropUntilGliding(80.0f);
    EXPECT_LT(body->velocity().y, -10.0f);
    EXPECT_TRUE(body->useGravity());
    EXPECT_TRUE(player->GetComponent<game::PlayerAnimatorHandler>()->Glide());

    // The stick at rest only damps the sideways speed.
    body->SetVelocity({5, body->velocity().y, 0});
    Step(0.02f, 5);
    EXPECT_LT(std::abs(body->velocity().x), 5 * 0.8f * 0.8f * 0.8f);
    // Forward stick pushes forward: about 4 m/s² for the 65 kg body at rest.
    Press(KeyCode::W);
    const float z = Position().z;
    Step(0.02f, 20);
    EXPECT_GT(Vector3::Dot(body->velocity(), player->transform()->forward()), 1.0f);
    EXPECT_GT(Position().z, z + 0.2f);
    Release(KeyCode::W);

    for (int i = 0; i < 1000 && Mode() == CharacterMode::Glide; ++i)
        Step(0.02f);
    EXPECT_NE(Mode(), CharacterMode::Glide);
    Step(0.02f, 100);
    EXPECT_NEAR(Position().y, 0.0f, 0.1f);
}

// Held forward, a grown body glides: its fall slows to a few metres a second while it gains speed forward,
// far from the free fall's 30 m/s after three seconds.
TEST_F(GlideAndFlyTest, AGlideHeldForwardSinksSlowlyAndSpeedsAlong) {
    DropUntilGliding(150.0f);
    Press(KeyCode::W);
    Step(0.02f, 300);
    ASSERT_EQ(Mode(), CharacterMode::Glide);
    const float forward = Vector3::Dot(body->velocity(), player->transform()->forward());
    EXPECT_LT(body->velocity().y, -2.0f) << "still gliding down";
    EXPECT_GT(body->velocity().y, -6.0f) << "a glide, not a fall";
    EXPECT_GT(forward, 10.0f);
    EXPECT_LT(forward, 30.0f);
    Release(KeyCode::W);
}

TEST_F(GlideAndFlyTest, AGlideEndsAfterNotFallingForALittleWhile) {
    DropUntilGliding(80.0f);
    body->SetUseGravity(false);
    body->SetVelocity(Vector3::zero);
    Step(0.02f, 10);
    EXPECT_EQ(Mode(), CharacterMode::Glide);
    Step(0.02f, 15);
    EXPECT_NE(Mode(), CharacterMode::Glide);
}

TEST_F(GlideAndFlyTest, FlightLiftsFirstThenFliesWhereTheCameraLooksSpendingEnergy) {
    Tap(KeyCode::T);
    EXPECT_EQ(Mode(), CharacterMode::Fly);
    EXPECT_FALSE(body->useGravity());
    Step(0.02f, 25);  // the initial lift takes off from the ground without landing
    EXPECT_EQ(Mode(), CharacterMode::Fly);
    EXPECT_GT(Position().y, 0.3f);

    Press(KeyCode::U);
    const float before = energy->GetCurrentEnergy();
    Step(0.02f, 100);
    Release(KeyCode::U);
    EXPECT_GT(Position().y, 5.0f);
    EXPECT_LT(energy->GetCurrentEnergy(), before);
    // With no input it hovers, sinking slowly under the motor's extra gravity only.
    Step(0.02f, 100);
    const float y = Position().y;
    Step(0.02f, 50);
    EXPECT_NEAR(Position().y, y, 0.5f);
    // Forward goes along the camera's heading.
    Press(KeyCode::W);
    Step(0.02f, 50);
    Release(KeyCode::W);
    EXPECT_GT(Position().z, 3.0f);
    EXPECT_GT(Vector3::Dot(player->transform()->forward(), Vector3::forward), 0.99f);
    EXPECT_EQ(Mode(), CharacterMode::Fly);
}

TEST_F(GlideAndFlyTest, TheFlightEndsWhenTheEnergyRunsOutOrOnASecondPressAndLands) {
    Tap(KeyCode::T);
    Press(KeyCode::U);
    Step(0.02f, 50);
    Release(KeyCode::U);
    ASSERT_EQ(Mode(), CharacterMode::Fly);
    energy->ConsumeEnergy(energy->CurrentEnergy() - 0.049f * energy->maxEnergy);
    Step(0.02f);
    EXPECT_NE(Mode(), CharacterMode::Fly);
    EXPECT_TRUE(body->useGravity());
    Step(0.02f, 200);
    EXPECT_NEAR(Position().y, 0.0f, 0.1f);

    // At 30 % a press does nothing.
    energy->ConsumeEnergy(energy->CurrentEnergy() - 0.29f * energy->maxEnergy);
    Tap(KeyCode::T);
    EXPECT_NE(Mode(), CharacterMode::Fly);
    energy->Recover(energy->maxEnergy);
    Tap(KeyCode::T);
    ASSERT_EQ(Mode(), CharacterMode::Fly);
    Step(0.02f, 30);
    Tap(KeyCode::T);  // the second press lets the character drop
    EXPECT_NE(Mode(), CharacterMode::Fly);
}

TEST_F(GlideAndFlyTest, TouchingTheGroundAfterTheInitialLiftLands) {
    Tap(KeyCode::T);
    Step(0.02f, 30);
    Press(KeyCode::N);  // descend
    for (int i = 0; i < 200 && Mode() == CharacterMode::Fly; ++i)
        Step(0.02f);
    Release(KeyCode::N);
    EXPECT_NE(Mode(), CharacterMode::Fly);
    EXPECT_TRUE(body->useGravity());
}

// The flying character with wings: thrust only in the power part of each beat.
class WingsFlightTest : public GlideAndFlyTest {
protected:
    WingsFlightTest() : GlideAndFlyTest(true) { wings = player->GetComponent<game::WingsController>(); }
    game::WingsController* wings;
};

TEST_F(WingsFlightTest, IdleWingsRiseAndSinkWithTheBeatAndFrontGlidingCostsNoEnergy) {
    Tap(KeyCode::T);
    Press(KeyCode::U);
    Step(0.02f, 100);
    Release(KeyCode::U);
    ASSERT_EQ(Mode(), CharacterMode::Fly);
    EXPECT_GT(Position().y, 5.0f);
    Step(0.02f, 5);
    EXPECT_TRUE(wings->idleWingsAnimationSettings.Running());
    EXPECT_FALSE(wings->upWingsAnimationSettings.Running());
    // Pushed up in the power part of each beat, down outside it.
    body->SetVelocity(Vector3::zero);
    bool up = false, down = false;
    for (int i = 0; i < 75; ++i) {
        const float before = body->velocity().y;
        const bool power = wings->idleWingsAnimationSettings.CanAddForce();
        Step(0.02f);
        const float dv = body->velocity().y - before;
        up = up || (power && dv > 0.02f);
        down = down || (!power && dv < -0.02f);
    }
    EXPECT_TRUE(up);
    EXPECT_TRUE(down);
    EXPECT_EQ(Mode(), CharacterMode::Fly);

    energy->ConsumeEnergy(0.3f * energy->maxEnergy);
    Press(KeyCode::W);
    Step(0.02f, 3);
    const float before = energy->CurrentEnergy();
    const float z = Position().z;
    Step(0.02f, 50);
    EXPECT_TRUE(wings->frontWingsAnimationSettings.Running());
    EXPECT_FALSE(wings->idleWingsAnimationSettings.Running());
    EXPECT_GE(energy->CurrentEnergy(), before);  // refills while gliding on the front wings
    EXPECT_GT(Position().z, z + 0.5f);
    Release(KeyCode::W);
    Tap(KeyCode::T);
    EXPECT_NE(Mode(), CharacterMode::Fly);
    EXPECT_FALSE(wings->frontWingsAnimationSettings.Running());
}

// Descending with the stick pushed keeps the flight's own scale of force: a flying pace, not a throw.
TEST_F(WingsFlightTest, DescendingWithTheStickPushedKeepsAFlyingPace) {
    Tap(KeyCode::T);
    Press(KeyCode::U);
    Step(0.02f, 100);
    Release(KeyCode::U);
    ASSERT_EQ(Mode(), CharacterMode::Fly);
    Press(KeyCode::N);
    Press(KeyCode::W);
    float fastest = 0.0f;
    for (int i = 0; i < 50 && Mode() == CharacterMode::Fly; ++i) {
        Step(0.02f);
        fastest = std::max(fastest, body->velocity().magnitude());
    }
    Release(KeyCode::W);
    Release(KeyCode::N);
    EXPECT_GT(fastest, 1.0f);
    EXPECT_LT(fastest, 15.0f);
}

// The beat window: force in the second half of each second with the default settings; a direction beats
// for its start-glide time, then glides for its glide delay and beats again.
using WingsAnimationSettingsTest = coretest::GameTest;

TEST_F(WingsAnimationSettingsTest, ForceOnlyInTheWindowAndGlidesAfterBeating) {
    game::WingsAnimationSettings s;
    s.startGlideTimeMin = s.startGlideTimeMax = 2.0f;
    s.glideDelayMin = s.glideDelayMax = 1.0f;
    s.Begin();
    const float start = Time::time();
    std::string windows;
    for (int i = 0; i < 8; ++i) {
        windows += s.CanAddForce() ? '+' : '-';
        Step(0.25f);
    }
    EXPECT_EQ(windows, "--++--++");
    StepTo(start + 2.25f);
    EXPECT_TRUE(s.Glide());
    StepTo(start + 3.0f);
    EXPECT_TRUE(s.Glide());
    StepTo(start + 3.5f);
    EXPECT_FALSE(s.Glide());  // the glide is over: beating again
    s.End();
    EXPECT_FALSE(s.Running());
}

}  // namespace playertest
