// The parts around the skateboard controller: the ramp tracker's vert-jump rule, the drift rule, the
// stuck recovery, the rolling sound and the skateboard camera's distance to walls.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/cameras/SkateboardCamera.h"
#include "game/vehicles/skateboard/PlayerSkateboardController.h"
#include "game/vehicles/skateboard/RampData.h"
#include "game/vehicles/skateboard/RampTracker.h"
#include "game/vehicles/skateboard/SkateboardAudio.h"
#include "game/vehicles/skateboard/SkateboardStuckManager.h"
#include "game/vehicles/skateboard/VertRamp.h"
#include "game/vehicles/street/StreetVehicleModesHelper.h"
#include "tests/game/vehicles/VehicleScene.h"

using namespace engine;
using game::StreetVehicleMode;

namespace vehicletest {
namespace {

class SkateboardPartsTest : public VehicleScene {
protected:
    GameObject* Board(const Vector3& at = {0, 0, 4}) {
        GameObject* b = MakeCar("Skateboard", at);
        // EXPECT rather than ASSERT, because gtest's fatal checks cannot be used in a function
        // that returns a value.
        EXPECT_NE(b, nullptr);
        return b;
    }
    static Rigidbody* Body(GameObject* o) { return o->GetComponent<Rigidbody>(); }
};

// A quarter pipe's collider at the origin: wall facing -z, coping 2.5 m up at z 2.2, vert from 1.6 m.
class RampTrackerTest : public SkateboardPartsTest {
protected:
    RampTrackerTest() {
        data = std::make_unique<game::RampData>();
        data->vertNormal = {0, 0, -1};
        data->copingPosition = {0, 2.5f, 2.2f};
        data->minVertY = 1.6f;
        ramp = Make("Ramp");
        rampCollider = ramp->AddComponent<BoxCollider>();
        // The component only gets the address; the fixture's unique_ptr keeps the ownership.
        ramp->AddComponent<game::VertRamp>()->rampData = data.get();
        plain = Make("Ground Piece")->AddComponent<BoxCollider>();
        board = Make("Board");
        board->AddComponent<Rigidbody>()->SetUseGravity(false);
        tracker = board->AddComponent<game::RampTracker>();
        // Set below the ramp's own 1.6 m on purpose: the two heights are the ends between which
        // the required height moves with the approach speed.
        tracker->minVertY = 1.0f;
        Step(kFrame);
    }
    // Feeds the tracker a hand-made wheel contact, so no real wheel has to touch the ramp. Only
    // the collider and an upward normal are filled in.
    void Hit(Collider* c) {
        WheelHit h;
        h.collider = c;
        h.normal = Vector3::up;
        tracker->MarkHit(h);
    }
    // Places the board without stepping the scene, so the tracker's next answer is for exactly
    // this position and velocity.
    void At(const Vector3& position, const Vector3& velocity) {
        board->transform()->SetPosition(position);
        Body(board)->SetVelocity(velocity);
    }

    std::unique_ptr<game::RampData> data;
    GameObject* ramp = nullptr;
    BoxCollider* rampCollider = nullptr;
    BoxCollider* plain = nullptr;
    GameObject* board = nullptr;
    game::RampTracker* tracker = nullptr;
};

TEST_F(RampTrackerTest, TheRampIsTrackedUntilTheWheelTouchesAnotherCollider) {
    EXPECT_FALSE(tracker->RampTracked());
    // With no ramp tracked the call must still be valid and simply report no vert jump.
    EXPECT_FALSE(tracker->ResolveJump().isVertJump);
    Hit(rampCollider);
    EXPECT_TRUE(tracker->RampTracked());
    Hit(rampCollider);
    EXPECT_TRUE(tracker->RampTracked());
    Hit(plain);
    EXPECT_FALSE(tracker->RampTracked());
    Hit(rampCollider);
    tracker->Clear();
    EXPECT_FALSE(tracker->RampTracked());
}

TEST_F(RampTrackerTest, AVertJumpNeedsHeightOnTheWallLessOfItTheFasterTheBoardRollsIntoIt) {
    Hit(rampCollider);
    struct Case {
        float height;
        Vector3 velocity;
        bool vert;
    } cases[] = {
        {1.7f, {0, 0, 0}, true},                                // still: the ramp's own 1.6 m
        {1.5f, {0, 0, 0}, false},  {1.2f, {0, 0, 25}, true},    // 25 m/s into the wall: the tracker's 1.0 m
        {0.9f, {0, 0, 25}, false}, {1.2f, {0, 0, -25}, false},  // rolling away from the wall
    };
    // The single hit above keeps the ramp tracked through all the cases. The wall faces -z, so +z
    // is into it: at 1.2 m the board passes with 25 m/s towards the wall but fails with 25 m/s
    // away from it, where the full 1.6 m still applies.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        At({0, c.height, 1.5f}, c.velocity);
        const game::VertJumpData d = tracker->ResolveJump();
        EXPECT_EQ(d.isVertJump, c.vert);
        // The normal is filled in even when the jump is not a vert jump.
        EXPECT_EQ(d.vertNormal, Vector3(0, 0, -1));
    }
    // The jump goes along the wall: the part across it is removed; straight into it there is no direction.
    At({0, 2, 1.5f}, {3, 4, 6});
    // Removing the part along z from (3, 4, 6) leaves (3, 4, 0) of length 5, which gives the
    // direction (0.6, 0.8, 0).
    const Vector3 along = tracker->ResolveJump().jumpDirection;
    EXPECT_NEAR(along.x, 0.6f, 1e-4f);
    EXPECT_NEAR(along.y, 0.8f, 1e-4f);
    EXPECT_NEAR(along.z, 0.0f, 1e-4f);
    At({0, 2, 1.5f}, {0, 0, 6});
    const Vector3 none = tracker->ResolveJump().jumpDirection;
    // Nothing is left of a velocity straight into the wall, and dividing by its zero length would
    // give NaN; the result has to be the zero vector instead.
    EXPECT_FALSE(std::isnan(none.x) || std::isnan(none.y) || std::isnan(none.z));
    EXPECT_EQ(none, Vector3::zero);
}

TEST_F(RampTrackerTest, AVertAirStaysBetweenTwentyAndFiftyCentimetresOutFromTheCoping) {
    Hit(rampCollider);
    At({0, 2.6f, 0}, Vector3::zero);
    EXPECT_TRUE(tracker->IsAboveRamp());
    // Resolved once before the first position is asked for; the later readings follow the moved
    // board without another call.
    tracker->ResolveJump();
    // The board is 2.2 m out from the coping, which is limited to 0.5 m: 2.2 - 0.5 = 1.7.
    EXPECT_NEAR(tracker->GetVertAirPosition().z, 1.7f, 1e-4f);
    At({0, 3.0f, 2.2f}, Vector3::zero);
    // Directly over the coping the distance is 0 and is raised to 0.2 m: 2.2 - 0.2 = 2.0. The
    // height stays the board's own 3 m.
    EXPECT_NEAR(tracker->GetVertAirPosition().z, 2.0f, 1e-4f);
    EXPECT_NEAR(tracker->GetVertAirPosition().y, 3.0f, 1e-4f);
    At({0, 2.4f, 0}, Vector3::zero);
    EXPECT_FALSE(tracker->IsAboveRamp());
}

TEST_F(SkateboardPartsTest, SidewaysDriftLosesHalfAMetrePerStepAboveTwentyCentimetresElseFivePercent) {
    GameObject* board = Board();
    auto* control = board->GetComponent<game::PlayerSkateboardController>();
    Step(kFrame);
    struct Case {
        // The column after holds the sideways speed before rescaling: 1.0 loses 0.5, 0.1 keeps 95
        // percent and becomes 0.095, and -1.0 becomes -0.5, so the sign is kept.
        float side, forward, after;
    } cases[] = {{1.0f, 5.0f, 0.5f}, {0.1f, 5.0f, 0.095f}, {-1.0f, 3.0f, -0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        const Vector3 v = board->transform()->right() * c.side + board->transform()->forward() * c.forward;
        Body(board)->SetVelocity(v);
        control->RemoveSideDrift(0.02f);
        const Vector3 after = Body(board)->velocity();
        const Vector3 local = board->transform()->InverseTransformDirection(after);
        EXPECT_NEAR(local.magnitude(), v.magnitude(), 1e-3f) << "the horizontal speed is kept";
        // The kept sideways share, before the rescale back to the old speed.
        const float x = c.after, z = c.forward + std::abs(c.side - c.after);
        // What the side loses goes to the forward speed, then both are scaled back to the old
        // total. For 1.0 and 5.0 that is (0.5, 5.5) of length 5.52 against 5.10 before, so k is
        // 0.923 and the side ends at 0.46.
        const float k = v.magnitude() / std::sqrt(x * x + z * z);
        EXPECT_NEAR(local.x, x * k, 1e-3f);
    }
}

TEST_F(SkateboardPartsTest, AWedgedBoardThrowsItsRiderOffButOneMovingEvenSlowlyDoesNot) {
    struct Case {
        float verticalSpeed;
        bool inAir;
        bool crash;
    } cases[] = {{0.005f, true, true}, {0.02f, true, false}, {-0.02f, true, false}, {0.0f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verticalSpeed);
        GameObject* board = Board();
        auto* modes = board->GetComponent<game::StreetVehicleModesHelper>();
        modes->SetPlayerState();
        auto* control = board->GetComponent<game::PlayerSkateboardController>();
        control->SetEnabled(false);  // the test holds the board's state
        board->GetComponent<game::SkateboardStuckManager>()->SetEnabled(true);
        // Gravity would soon swamp the vertical speeds of a few millimetres or centimetres a
        // second that the cases compare.
        Body(board)->SetUseGravity(false);
        // Both values are written again before every step, so that the physics cannot drift away
        // from the case while the recovery watches the board.
        for (int i = 0; i < 25; ++i) {
            control->InAir = c.inAir;
            Body(board)->SetVelocity({0, c.verticalSpeed, 0});
            Step(kFrame);
        }
        // Free mode is the sign that the rider was thrown off. It takes both being in the air and
        // near standstill: 0.005 m/s counts as wedged, 0.02 m/s up or down does not, nor does
        // resting on the ground.
        EXPECT_EQ(modes->Mode() == StreetVehicleMode::Free, c.crash);
        Object::DestroyImmediate(board);
    }
}

TEST_F(SkateboardPartsTest, TheRollingLoopGrowsLouderAndHigherWithSpeedAndIsSilentInTheAir) {
    GameObject* board = Board();
    auto* audio = board->GetComponent<game::SkateboardAudio>();
    auto* control = board->GetComponent<game::PlayerSkateboardController>();
    audio->SetEnabled(true);
    Body(board)->SetUseGravity(false);
    Body(board)->SetConstraints(RigidbodyConstraints::FreezeRotation);
    AudioSource* loop = audio->LoopSource();
    ASSERT_NE(loop, nullptr);
    struct Case {
        float speed;
        bool on;
        // Volume grows from 1 to 10 m/s up to 0.7 and pitch from 1 to 5 m/s between 0.8 and 1.5.
        // At 3 m/s that is 0.7 x 2/9 = 0.156 and 0.8 + 0.7 x 2/4 = 1.15; at 12 m/s both stay at
        // their upper limits.
        float volume, pitch;
    } cases[] = {{0.9f, false, 0, 0},
                 {3.0f, true, 0.7f * 2 / 9, 0.8f + 0.7f * 0.5f},
                 {5.0f, true, 0.7f * 4 / 9, 1.5f},
                 {12.0f, true, 0.7f, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Body(board)->SetVelocity({0, 0, c.speed});
        // Called by hand right after the velocity is set, with no physics step between them to
        // slow the board.
        audio->Update();
        EXPECT_EQ(loop->enabled(), c.on);
        if (c.on) {
            EXPECT_NEAR(loop->volume(), c.volume, 1e-3f);
            EXPECT_NEAR(loop->pitch(), c.pitch, 1e-3f);
        }
    }
    control->InAir = true;
    audio->Update();
    // The board still has 12 m/s from the last case, so the silence comes from InAir alone.
    EXPECT_FLOAT_EQ(loop->volume(), 0.0f);
    // A crash without crash sounds plays nothing.
    audio->crashSounds.clear();
    // The check is that the call gets through an empty list of sounds.
    audio->OnCrash();
}

TEST_F(SkateboardPartsTest, TheCameraComesInAtOnceBeforeAWallAndMovesBackOutAtFifteenMetresASecond) {
    GameObject* board = Board({0, 0, 0});
    Step(kFrame);
    auto* cam = camera->AddComponent<game::SkateboardCamera>();
    cam->SetEnabled(false);
    cam->yOffset = 1.2f;  // the pivot over the board, clear of the ground
    cam->ConnectSkateboard(board);
    // Enabled only after the offset and the board are set, so that enabling finds both in place.
    cam->SetEnabled(true);
    cam->SetEnabled(false);  // the test drives its updates
    // The camera looks along the board (+z), so behind the pivot is -z.
    GameObject* wall = Make("Wall");
    wall->AddComponent<BoxCollider>()->SetSize({10, 10, 1});
    wall->transform()->SetPosition({0, 0, -2.5f});  // its face 2 m behind the pivot
    Step(kFrame);
    for (int i = 0; i < 20; ++i)
        cam->Follow(kFrame);
    // The wall's face is 2 m behind the pivot and the camera stops 0.05 m short of it.
    EXPECT_NEAR(cam->CurrentDistance(), 1.95f, 0.02f);
    wall->transform()->SetPosition({0, 0, -1.0f});  // closer than the least distance
    Step(kFrame);
    cam->Follow(kFrame);
    // The face is now 0.5 m away, but the distance does not go under 1 m. One frame is enough, as
    // moving in is not smoothed.
    EXPECT_NEAR(cam->CurrentDistance(), 1.0f, 0.01f);
    Object::DestroyImmediate(wall);
    Step(kFrame);
    cam->Follow(0.1f);
    // 1.0 m plus 0.1 s at 15 m/s gives 2.5 m.
    EXPECT_NEAR(cam->CurrentDistance(), 2.5f, 0.01f);
    for (int i = 0; i < 10; ++i)
        cam->Follow(0.1f);
    // The remaining 2.5 m take two of these calls; the others show that it stops at 5 m.
    EXPECT_NEAR(cam->CurrentDistance(), 5.0f, 0.01f);
    EXPECT_NEAR(Vector3::Distance(camera->transform()->position(),
                                  board->transform()->position() + Vector3(0, 1.2f, 0)),
                5.0f, 0.05f);
}

}  // namespace
}  // namespace vehicletest
