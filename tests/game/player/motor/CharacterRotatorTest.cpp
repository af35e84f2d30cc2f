/*
 * Checks the turns that a CharacterRotator spreads over several physics steps: standing up, losing
 * a wall, flipping and being interrupted. Each test sets a start rotation, starts a turn about a
 * pivot that is a child of the character, and steps the world while FixingRotation holds. The
 * number of steps times 0.02 s gives the duration to compare with the expected speed.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/player/motor/CharacterRotator.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace playertest {

class CharacterRotatorTest : public coretest::GameTest {
protected:
    CharacterRotatorTest() {
        character = Make("Climber");
        body = character->AddComponent<Rigidbody>();
        // Without gravity the body does not fall during the steps, so the pivot can only be moved
        // by the turn itself.
        body->SetUseGravity(false);
        rotator = character->AddComponent<game::CharacterRotator>();
        pivot = Make("Hands", character)->transform();
        pivot->SetLocalPosition({0, 1.5f, 0.3f});
    }
    int StepsUntilDone() {
        int steps = 0;
        // The cap of 500 steps, or 10 s, makes a turn that never ends fail the test instead of
        // hanging it.
        while (rotator->FixingRotation() && steps < 500) {
            Step(0.02f);
            ++steps;
        }
        return steps;
    }
    GameObject* character;
    Rigidbody* body;
    game::CharacterRotator* rotator;
    Transform* pivot;
};

TEST_F(CharacterRotatorTest, StandUpTurnsAroundAStillPivotFasterFromTheBack) {
    struct Case {
        float pitch;
        float coeff;
    };
    // The sign counts, not just the size: 120 gets the factor 1.5 while -95 stays at 1. For 120
    // the time is 120 / (350 * 1.5), about 0.23 s or 12 steps.
    for (const Case& c : {Case{-60, 1.0f}, Case{120, 1.5f}, Case{-95, 1.0f}}) {
        character->transform()->SetRotation(Quaternion::Euler(c.pitch, 0, 0));
        // Read after the new rotation is set, because the pivot is a child and moves with it.
        const Vector3 hands = pivot->position();
        rotator->StandUp(Quaternion::identity, pivot);
        EXPECT_EQ(rotator->SpeedCoeff(), c.coeff) << c.pitch;
        const int steps = StepsUntilDone();
        EXPECT_EQ(character->transform()->rotation(), Quaternion::identity);
        EXPECT_NEAR(Vector3::Distance(pivot->position(), hands), 0.0f, 0.001f);
        // At most 350 degrees per second times the factor.
        EXPECT_NEAR(steps * 0.02f, std::abs(c.pitch) / (350.0f * c.coeff), 0.03f) << c.pitch;
    }
}

TEST_F(CharacterRotatorTest, ALostWallTurnsTwiceAsFastWithTheHeadBelowTheHorizon) {
    character->transform()->SetRotation(Quaternion::Euler(100, 0, 0));
    rotator->CommonRotate(Quaternion::identity, pivot);
    EXPECT_EQ(rotator->RotationType(), game::CharacterRotationType::LostWall);
    EXPECT_EQ(rotator->SpeedCoeff(), 2.0f);
    // A factor of 2 gives 360 degrees per second, so 100 degrees take about 0.28 s, or 14 steps.
    EXPECT_NEAR(StepsUntilDone() * 0.02f, 100.0f / 360.0f, 0.03f);
    character->transform()->SetRotation(Quaternion::Euler(60, 0, 0));
    rotator->CommonRotate(Quaternion::identity, pivot);
    EXPECT_EQ(rotator->SpeedCoeff(), 1.0f);
}

TEST_F(CharacterRotatorTest, AFlipEndsUprightOnItsHeadingPushedDown) {
    character->transform()->SetRotation(Quaternion::Euler(170, 30, 0));  // upside down off a wall
    rotator->Flip(pivot);
    const int steps = StepsUntilDone();
    // More than one step rules out a snap to the final pose.
    EXPECT_GT(steps, 1);
    EXPECT_LT(steps, 100);
    EXPECT_EQ(character->transform()->up(), Vector3::up);
    EXPECT_LT(body->velocity().y, 0.0f);
}

TEST_F(CharacterRotatorTest, InterruptEndsTheRotation) {
    character->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    rotator->StandUp(Quaternion::identity, pivot);
    Step(0.02f);
    rotator->Interrupt();
    // One step covers only a small part of the 90 degrees, so a turn that went on would change
    // this value.
    const Quaternion held = character->transform()->rotation();
    Step(0.02f, 10);
    EXPECT_EQ(character->transform()->rotation(), held);
}

}  // namespace playertest
