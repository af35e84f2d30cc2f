/*
 * Runs the real player through simulated keys and checks the motion that results: ground speeds,
 * turning, the energy limit on sprinting, jumps, and the cases where the body is kinematic or has
 * a parent. The controller reads the keys, the motor and the animation move the rigidbody, and the
 * tests compare positions, velocities and animator states after a number of 0.02 s frames. Order
 * matters throughout, because a press is read in one frame and may act in the physics step of a
 * later one.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/health/EnergyScript.h"
#include "game/player/motor/CharacterControl.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/motor/PlayerController.h"
#include "tests/game/player/PlayerScene.h"

using namespace engine;

namespace playertest {

class PlayerMovementTest : public PlayerScene {
protected:
    PlayerMovementTest() {
        player = CreatePlayer();
        body = player->GetComponent<Rigidbody>();
        motor = player->GetComponent<game::CharacterControl>();
        controller = player->GetComponent<game::PlayerController>();
        facade = player->GetComponent<game::PlayerAnimatorHandler>();
        Step(0.02f, 10);  // settle on the ground
    }
    Vector3 Position() const { return player->transform()->position(); }

    // Metres per second along the ground over one second, after a second of getting up to speed.
    float SpeedWith(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys)
            Press(k);
        Step(0.02f, 50);
        const Vector3 start = Position();
        // 50 frames of 0.02 s last one second, so the distance covered is also the speed in metres
        // per second.
        Step(0.02f, 50);
        const Vector3 d = Position() - start;
        for (KeyCode k : keys)
            Release(k);
        // A second without keys lets the character come to rest, so that the next call does not
        // start with speed left over.
        Step(0.02f, 50);
        // Height is dropped so that small vertical movement does not count as speed.
        return Vector3(d.x, 0, d.z).magnitude();
    }

    GameObject* player;
    Rigidbody* body;
    game::CharacterControl* motor;
    game::PlayerController* controller;
    game::PlayerAnimatorHandler* facade;
};

TEST_F(PlayerMovementTest, WalkRunAndSprintSpeedsComeFromTheAnimation) {
    EXPECT_TRUE(motor->Grounded());
    EXPECT_NEAR(SpeedWith({KeyCode::W, KeyCode::LeftShift}), 1.5f, 0.1f);  // Shift halves the stick: a walk
    EXPECT_NEAR(SpeedWith({KeyCode::W}), 4.0f, 0.1f);
    EXPECT_NEAR(SpeedWith({KeyCode::W, KeyCode::R}), 7.0f, 0.15f);
    EXPECT_NEAR(SpeedWith({}), 0.0f, 0.01f);
    EXPECT_NEAR(Position().y, 0.0f, 0.02f);
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0);
}

TEST_F(PlayerMovementTest, TheStickTurnsTheCharacterTowardsTheCameraRelativeDirection) {
    Press(KeyCode::D);
    Step(0.02f, 75);
    // A dot product of 0.98 allows about 11 degrees between the facing and the target direction.
    EXPECT_GT(Vector3::Dot(player->transform()->forward(), Vector3::right), 0.98f);
    EXPECT_GT(Position().x, 1.0f);
    Release(KeyCode::D);
    Press(KeyCode::S);  // back towards the camera
    Step(0.02f, 100);
    EXPECT_GT(Vector3::Dot(player->transform()->forward(), Vector3::back), 0.98f);
    EXPECT_EQ(player->transform()->up(), Vector3::up);
}

TEST_F(PlayerMovementTest, ASprintTurnsAtOnceToWhereTheStickPointsAndRunsThere) {
    // With this yaw the camera's right is world back, which is why D maps to back and A to forward
    // in the table.
    camera->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // the camera looks along +x
    // Each stick direction, relative to the camera; no stick sprints straight ahead of the camera.
    const struct {
        std::vector<KeyCode> stick;
        Vector3 heading;
    } cases[] = {{{}, Vector3::right},
                 {{KeyCode::W}, Vector3::right},
                 {{KeyCode::A}, Vector3::forward},
                 {{KeyCode::D}, Vector3::back},
                 {{KeyCode::S}, Vector3::left}};
    for (const auto& c : cases) {
        const Vector3 start = Position();
        for (KeyCode k : c.stick)
            Press(k);
        Press(KeyCode::R);
        Step(0.02f, 2);
        // After only two frames the facing must be within about 2.6 degrees, which rules out the
        // gradual turn of a normal run.
        EXPECT_GT(Vector3::Dot(player->transform()->forward(), c.heading), 0.999f);
        Step(0.02f, 60);
        const Vector3 run = Position() - start;
        EXPECT_GT(Vector3::Dot(run, c.heading), 3.0f);
        // The heading has unit length, so the size of the cross product is the distance that the
        // run strayed from its line, in metres.
        EXPECT_LT(Vector3::Cross(run, c.heading).magnitude(), 0.1f);
        for (KeyCode k : c.stick)
            Release(k);
        Release(KeyCode::R);
        Step(0.02f, 50);
    }
}

TEST_F(PlayerMovementTest, SprintingStopsBelowFivePercentEnergyUntilItIsBackAboveFifteen) {
    auto* energy = player->GetComponent<game::EnergyScript>();
    Press(KeyCode::W);
    Press(KeyCode::R);
    Step(0.02f, 25);
    EXPECT_TRUE(motor->RunningFast());
    // Takes all but 4.9 percent, just under the lower limit: with a maximum of 100 and 80 left, it
    // consumes 75.1.
    energy->ConsumeEnergy(energy->CurrentEnergy() - 0.049f * energy->maxEnergy);
    Step(0.02f, 1);
    EXPECT_TRUE(motor->PreventFastRun());
    Step(0.02f, 25);
    EXPECT_FALSE(motor->RunningFast());  // "Forward" back to a run
    // Asks for the whole maximum so that the recovery below counts from empty.
    energy->ConsumeEnergy(energy->maxEnergy);
    energy->Recover(0.14f * energy->maxEnergy);  // above 0.05 but not yet above 0.15
    Step(0.02f, 1);
    EXPECT_TRUE(motor->PreventFastRun());
    EXPECT_FALSE(motor->RunningFast());
    // Brings the total to at least 0.16 of the maximum, just past the upper limit.
    energy->Recover(0.02f * energy->maxEnergy);
    Step(0.02f, 2);
    EXPECT_FALSE(motor->PreventFastRun());
}

TEST_F(PlayerMovementTest, JumpingLeavesTheGroundAndLands) {
    Press(KeyCode::Space);
    Step(0.02f, 2);
    EXPECT_FALSE(motor->Grounded());
    // The tolerance leaves room for the speed that gravity takes away in the first steps of
    // flight.
    EXPECT_NEAR(body->velocity().y, motor->m_JumpPower, 0.5f);
    float top = 0.0f;
    bool glided = false;
    bool airborneState = false;
    // Grounded is ignored for the first passes so that a reading around take-off cannot end the
    // loop. The cap of 200 frames, or 4 s, ends it if the character never lands.
    for (int i = 0; i < 200 && !(motor->Grounded() && i > 10); ++i) {
        Step(0.02f);
        top = std::max(top, Position().y);
        // Collected with || because the state may last for only part of the flight and be over
        // when the loop ends.
        airborneState = airborneState || facade->AirborneState().Running();
        glided = glided || facade->Glide();
    }
    EXPECT_GT(top, 3.5f);
    EXPECT_FALSE(glided);  // a plain jump never falls back fast enough to glide
    EXPECT_TRUE(airborneState);
    EXPECT_TRUE(motor->Grounded());
    Step(0.02f, 10);
    EXPECT_NEAR(Position().y, 0.0f, 0.05f);
    EXPECT_TRUE(facade->OnGround());
    EXPECT_TRUE(facade->GroundedState().Running());
    Release(KeyCode::Space);
}

TEST_F(PlayerMovementTest, ASprintingJumpFlipsAndLeavesFasterOnce) {
    Press(KeyCode::W);
    Press(KeyCode::R);
    // The higher take-off speed needs a sprint that is already under way, not just the key held
    // down.
    Step(0.02f, 30);
    Press(KeyCode::Space);
    Step(0.02f, 2);
    EXPECT_NEAR(body->velocity().y, motor->m_JumpPower * 1.55f, 0.5f);
    Step(0.02f, 3);
    EXPECT_TRUE(facade->FrontFlipState().RunningNowOrNext());
}

TEST_F(PlayerMovementTest, CrouchRefusesTheJump) {
    Press(KeyCode::C);
    // The crouch gets a frame of its own so that it is in place before the jump is pressed.
    Step(0.02f);
    Press(KeyCode::Space);
    Step(0.02f, 3);
    EXPECT_TRUE(motor->Grounded());
    EXPECT_NEAR(Position().y, 0.0f, 0.02f);
}

// The jump press of a frame reaches the physics step of a later frame, once, whether that frame runs no
// step, one or several.
TEST_F(PlayerMovementTest, TheJumpLatchWaitsForTheNextPhysicsStep) {
    struct Case {
        float nextFrame;
        int steps;
    };
    // With a physics step of 0.02 s, a frame of 0.005 s is too short for a step, while 0.06 s
    // holds three.
    for (const Case& c : {Case{0.005f, 0}, Case{0.02f, 1}, Case{0.06f, 3}}) {
        Step(0.02f, 30);
        ASSERT_TRUE(motor->Grounded());
        Press(KeyCode::Space);
        Step(0.02f);  // the press frame: its steps ran before the button was read
        EXPECT_TRUE(controller->JumpLatched());
        EXPECT_NEAR(Position().y, 0.0f, 0.02f);
        Step(c.nextFrame);
        // The short frame must keep the press. The next 0.02 s frame then holds 0.025 s in all,
        // enough for the one step that uses it.
        if (c.steps == 0) {
            EXPECT_TRUE(controller->JumpLatched());
            EXPECT_NEAR(Position().y, 0.0f, 0.02f);
            Step(0.02f);
        }
        // The latch is cleared by the step that takes it, so a frame with three steps does not
        // jump three times.
        EXPECT_FALSE(controller->JumpLatched()) << c.nextFrame;
        // Taken by the first step: three steps of flight are well above one.
        if (c.steps == 3)
            EXPECT_GT(Position().y, 0.5f);
        else
            EXPECT_GT(Position().y, 0.15f);
        EXPECT_GT(body->velocity().y, motor->m_JumpPower - 1.0f);
        Release(KeyCode::Space);
        // Grounded alone is not enough: the body must also be low and no longer falling before the
        // next case starts. The cap is 300 frames, or 6 s.
        for (int i = 0; i < 300 && !(motor->Grounded() && Position().y < 0.05f && body->velocity().y > -0.1f);
             ++i)
            Step(0.02f);
        for (int i = 0; i < 100 && !facade->GroundedState().Running(); ++i)  // past the roll of the landing
            Step(0.02f);
        Step(0.02f, 10);
    }
}

TEST_F(PlayerMovementTest, AKinematicBodyGetsNoGroundTestAndNoRootMotion) {
    body->SetIsKinematic(true);
    Press(KeyCode::W);
    Step(0.02f, 30);
    // Walking speed comes from root motion, so with that turned off the held key moves nothing.
    EXPECT_NEAR(Position().z, 0.0f, 0.001f);
    EXPECT_FALSE(player->GetComponent<Animator>()->applyRootMotion());
}

TEST_F(PlayerMovementTest, AParentedPlayerReadsOnGroundInTheAir) {
    GameObject* seat = Make("Seat");
    seat->transform()->SetPosition({0, 10, 0});
    body->SetIsKinematic(true);
    // Passing false keeps the local position instead of the world one, so the player is carried up
    // to the seat.
    player->transform()->SetParent(seat->transform(), false);
    Step(0.02f, 5);
    // The seat hangs 10 m up, so the answer comes from having a parent and not from ground under
    // the feet.
    EXPECT_TRUE(facade->OnGround());
}

}  // namespace playertest
