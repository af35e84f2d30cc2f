/*
 * Steps a small scene frame by frame and checks what the orbit camera looks at, which motor runs
 * it and where it ends up, on foot, aiming, driving and at a wreck. A test changes the player or a
 * car, calls Step, then reads the anchor's target and offset, the rig's active motor and the
 * positions. What the camera looks up when it is created has to exist before Start; later changes
 * reach it through the camera manager, the player facade or the next step. Times are counted in
 * steps, 50 of 0.02 s to the second.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"

#include "game/player/melee/AnimationSimulator.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/weapons/AimingController.h"
#include "game/vehicles/damage/WreckHelper.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/player/CameraTestSupport.h"
#include "tests/game/player/Fakes.h"

using namespace engine;
using cameratest::ExpectNear;

namespace {

// Switches a grab on and off by a plain flag, with no fight animation to run. The answer goes
// through the virtual call, so a changed flag counts from the next step.
class FakeGrab : public game::AdvancedFightController {
public:
    bool grabbing = false;
    bool RunningCustomMovement() override { return grabbing; }
};

class FakeAiming : public game::AimingController {
public:
    bool aiming = false;
    bool IsAiming() const override { return aiming; }
};

class PivraCameraTest : public cameratest::CameraSceneTest {
protected:
    // A car at (20, 0, 0) heading east, seen from 6 m with the orbit's centre 1.5 m up.
    game::VehicleComponents* MakeCar() {
        GameObject* car = Make("Car");
        car->transform()->SetPosition({20, 0, 0});
        car->transform()->SetEulerAngles({0, 90, 0});
        auto* hub = car->AddComponent<game::VehicleComponents>();
        hub->cameraViewSetting.distance = 6.0f;
        hub->cameraViewSetting.height = 1.5f;
        return hub;
    }
    Transform* MakeBodyCenter() {
        Transform* t = Make("BodyCenter", player)->transform();
        t->SetLocalPosition({0, 0.9f, 0});
        return t;
    }
    CameraMotor* Active() const { return rig->activeMotor(); }
};

TEST_F(PivraCameraTest, CreationFindsTheMotorsAndRemembersTheOnFootLimits) {
    Start();
    EXPECT_EQ(rig->camera(), camera);
    EXPECT_TRUE(rig->enabled());
    EXPECT_EQ(rig->anchor(), pivra->Anchor()->transform());
    EXPECT_EQ(pivra->Anchor()->gameObject()->name(), "CameraAnchor");
    EXPECT_EQ(Active(), fixed);
    EXPECT_FLOAT_EQ(follow->minPitch, -7.0f);
    EXPECT_FLOAT_EQ(follow->maxPitch, 30.0f);
    ExpectNear(cameraObject->transform()->localPosition(), Vector3::zero);
    // The rig took the camera's pose, so the view starts where the camera stood.
    EXPECT_NEAR(rigObject->transform()->forward().z, 1.0f, 1e-3f);

    // On foot without a climb module: the player's root, 1 m up, seen from the main motor's distance.
    ExpectNear(AnchorPosition(), {2, 1, 3});
    // The player stands at (2, 0, 3) and the view looks along +z. After 0.6 s the camera is 4 m
    // behind the anchor, at z = 3 - 4 = -1.
    Step(0.02f, 30);
    ExpectNear(CameraPosition(), {2, 1, -1});

    // Disabling the orbit camera stops the rig.
    pivra->SetEnabled(false);
    EXPECT_FALSE(rig->enabled());
}

TEST_F(PivraCameraTest, OnFootTheAnchorFollowsTheBodyThroughClimbingGlidingAndGrabs) {
    Transform* bodyCenter = MakeBodyCenter();
    auto* climb = player->AddComponent<playertest::FakeClimb>();
    climb->bodyCenter = bodyCenter;
    auto* glide = player->AddComponent<playertest::FakeGlide>();
    auto* fight = player->AddComponent<FakeGrab>();
    auto* simulator = Make("Simulator")->AddComponent<game::AnimationSimulator>();
    simulator->cameraAnchor = Make("Grab point")->transform();
    simulator->cameraAnchor->SetPosition({5, 0, 5});
    Start();
    game::CameraAnchor* anchor = pivra->Anchor();
    EXPECT_EQ(anchor->Target(), bodyCenter);
    ExpectNear(anchor->Offset(), Vector3::zero);

    climb->on = true;
    Step(0.02f);
    EXPECT_EQ(anchor->Target(), bodyCenter);
    ExpectNear(anchor->Offset(), {0, -0.2f, 0});
    climb->on = false;
    // Climbing ends in the same frame in which gliding starts, so the target has to go from the
    // body centre to the root, and the offset from -0.2 to 0.3, with no plain on-foot frame
    // between.
    glide->on = true;
    Step(0.02f);
    EXPECT_EQ(anchor->Target(), player->transform());
    ExpectNear(anchor->Offset(), {0, 0.3f, 0});
    glide->on = false;
    Step(0.02f);
    EXPECT_EQ(anchor->Target(), bodyCenter);
    ExpectNear(anchor->Offset(), Vector3::zero);

    // A grab: the simulator's point 1 m up, and the main motor hands over to the kinematic view.
    EXPECT_EQ(Active(), fixed);
    fight->grabbing = true;
    Step(0.02f);
    EXPECT_EQ(anchor->Target(), simulator->cameraAnchor.get());
    ExpectNear(anchor->Offset(), {0, 1, 0});
    EXPECT_EQ(Active()->motorName, "Targeting Out");
    // The change of view runs through a motor of its own; 40 steps give it 0.8 s to finish before
    // the kinematic motor is expected.
    Step(0.02f, 40);
    EXPECT_EQ(Active(), kinematic);
    fight->grabbing = false;
    Step(0.02f);
    EXPECT_EQ(Active()->motorName, "Targeting In");
    Step(0.02f, 40);
    EXPECT_EQ(Active(), fixed);

    // The follow motor never stays active on foot.
    rig->ActivateMotor(follow);
    // On foot the motor is chosen again during the step, so a follow motor activated from outside
    // does not outlast it.
    Step(0.02f);
    EXPECT_EQ(Active(), fixed);
}

TEST_F(PivraCameraTest, ARagdolledPlayerIsFollowedByThePelvis) {
    Transform* bodyCenter = MakeBodyCenter();
    player->AddComponent<playertest::FakeClimb>()->bodyCenter = bodyCenter;
    Transform* hips = Make("Hips", player)->transform();
    hips->SetLocalPosition({0, 1, 0});
    player->AddComponent<Animator>()->boneMap["Hips"] = "Hips";
    auto* ragdoll = player->AddComponent<game::RagdollHelper>();
    Start();
    EXPECT_EQ(pivra->Anchor()->Target(), bodyCenter);
    ragdoll->SetRagdolled(true);
    Step(0.02f);
    EXPECT_EQ(pivra->Anchor()->Target(), hips);
    ExpectNear(pivra->Anchor()->Offset(), Vector3::zero);
    hips->SetPosition({6, 0.2f, 3});  // the body falls away from the root
    Step(0.02f, 100);
    ExpectNear(AnchorPosition(), {6, 0.2f, 3});
}

TEST_F(PivraCameraTest, AimingTakesTheFirstPersonViewAtTheAimingAnchor) {
    auto* aiming = player->AddComponent<FakeAiming>();
    Start();
    game::CameraAnchor* anchor = pivra->Anchor();
    // The loop leaves the last child in this variable. That is the aiming anchor as long as
    // nothing is parented to the player after it; a later child would be taken for the anchor
    // instead.
    Transform* aimingAnchor = nullptr;
    for (Transform* child : player->transform()->children())
        aimingAnchor = child;
    ASSERT_NE(aimingAnchor, nullptr);
    ExpectNear(aimingAnchor->position(), player->transform()->position());

    aiming->aiming = true;
    Step(0.02f);
    EXPECT_EQ(anchor->Target(), aimingAnchor);
    ExpectNear(anchor->Offset(), {0, -0.2f, 0});
    EXPECT_EQ(Active(), firstPerson);
    Step(0.02f, 5);
    EXPECT_EQ(Active(), firstPerson);

    aiming->aiming = false;
    Step(0.02f);
    EXPECT_EQ(Active(), fixed);
    EXPECT_EQ(anchor->Target(), player->transform());
    ExpectNear(anchor->RemainDistance(), Vector3::zero);
}

TEST_F(PivraCameraTest, APlayerMadeAfterTheCameraIsFollowedAndAimsToo) {
    // Without the tag Start cannot find this player by it, and the facade is emptied as well. The
    // step after that runs the camera with nobody to follow.
    player->SetTag("Untagged");
    Start();
    game::PlayerModel* facade = game::ServiceLocator::GetPlayerModel();
    facade->SetPlayer(nullptr);
    Step(0.02f);
    GameObject* late = Make("Late player");
    late->transform()->SetPosition({-4, 0, 0});
    auto* aiming = late->AddComponent<FakeAiming>();
    facade->SetPlayer(late);
    Step(0.02f);
    EXPECT_EQ(pivra->Anchor()->Target(), late->transform());
    aiming->aiming = true;
    Step(0.02f);
    // A null target has to stop the test here, because the next line goes through it. The parent
    // check then shows that the aiming anchor belongs to the late player.
    ASSERT_NE(pivra->Anchor()->Target(), nullptr);
    EXPECT_EQ(pivra->Anchor()->Target()->parent(), late->transform());
    EXPECT_EQ(Active(), firstPerson);
}

TEST_F(PivraCameraTest, EnteringACarFollowsItFromItsViewSetting) {
    Start();
    game::VehicleComponents* car = MakeCar();
    manager->SetVehicleCamera(car);
    // No step has run yet: switching to the car moves the anchor at once, to the car's position
    // plus the setting's height of 1.5 m.
    ExpectNear(AnchorPosition(), {20, 1.5f, 0});
    EXPECT_FLOAT_EQ(rig->minCollisionDistance, 6.0f);
    // Distance and maximum have to rise together, since the on-foot maximum of 5 m would not admit
    // the car's 6 m.
    EXPECT_FLOAT_EQ(fixed->distance, 6.0f);
    EXPECT_FLOAT_EQ(fixed->maxDistance, 6.0f);
    EXPECT_FLOAT_EQ(follow->distance, 6.0f);
    EXPECT_FLOAT_EQ(follow->maxDistance, 6.0f);
    EXPECT_FLOAT_EQ(fixed->minPitch, -7.0f);
    EXPECT_FLOAT_EQ(fixed->maxPitch, 30.0f);
    EXPECT_TRUE(follow->HasTargetYawPitch());

    Step(0.02f);
    EXPECT_EQ(Active(), follow);
    Step(0.02f, 74);  // 1.5 s: swung behind the car, slightly from above, and the target cleared
    EXPECT_NEAR(follow->yaw(), 0.0f, 1e-3f);
    EXPECT_NEAR(follow->pitch(), 5.0f, 1e-3f);
    Step(0.02f);
    EXPECT_FALSE(follow->HasTargetYawPitch());
    // Six metres back at 5 degrees is about 5.98 m along the ground and 0.52 m up, which puts the
    // camera near (14.02, 2.02, 0).
    ExpectNear(CameraPosition(), Vector3(20, 1.5f, 0) + Quaternion::Euler(5, 90, 0) * Vector3::back * 6.0f);

    // The anchor carries the car's heading only, and the camera turns with the car.
    car->transform()->SetEulerAngles({10, 180, 0});
    car->transform()->SetPosition({20, 0, 10});
    Step(0.02f);
    // The car is also pitched by 10 degrees here. None of that may reach the anchor, or the view
    // would tip with the car on a slope.
    EXPECT_EQ(pivra->Anchor()->transform()->rotation(), Quaternion::Euler(0, 180, 0));
    Step(0.25f, 8);
    ExpectNear(CameraPosition(), Vector3(20, 1.5f, 10) + Quaternion::Euler(5, 180, 0) * Vector3::back * 6.0f);
}

TEST_F(PivraCameraTest, FollowsAWalkingPlayerAndADrivingCarAtTheirDistances) {
    Start();
    fixed->SetYawPitch(0.0f, 20.0f);
    for (int i = 0; i < 50; ++i) {  // walking north-east at 3 m/s
        player->transform()->SetPosition(player->transform()->position() + Vector3(0.04f, 0, 0.04f));
        Step(0.02f);
        // The camera is compared with the anchor, not with the player, so its 4 m arm is checked
        // in each frame even if the anchor trails. Whether the anchor has kept up is checked once,
        // after the loop.
        ExpectNear(CameraPosition(), AnchorPosition() + Quaternion::Euler(20, 0, 0) * Vector3::back * 4.0f);
    }
    ExpectNear(AnchorPosition(), player->transform()->position() + Vector3::up);

    game::VehicleComponents* car = MakeCar();
    manager->SetVehicleCamera(car);
    Step(0.02f, 80);
    for (int i = 0; i < 50; ++i) {  // driving east at 20 m/s
        car->transform()->SetPosition(car->transform()->position() + Vector3(0.4f, 0, 0));
        Step(0.02f);
        // In a car the anchor may not trail at all: at 0.4 m a step, a single frame of lag would
        // show as an error of 0.4 m.
        ExpectNear(AnchorPosition(), car->transform()->position() + Vector3(0, 1.5f, 0));
        ExpectNear(CameraPosition(), AnchorPosition() + Quaternion::Euler(5, 90, 0) * Vector3::back * 6.0f);
    }
}

TEST_F(PivraCameraTest, TheCameraPadGivesFreeLookInAVehicleUntilShortlyAfterRelease) {
    Start();
    manager->SetVehicleCamera(MakeCar());
    Step(0.02f);
    EXPECT_EQ(Active(), follow);
    Touch();
    EXPECT_EQ(Active(), fixed);
    Step(0.02f, 100);  // held: free look lasts
    EXPECT_EQ(Active(), fixed);
    Release();
    // The two checks lie on either side of the 1.5 s delay, at 1.4 s and at 1.52 s after the
    // release.
    Step(0.02f, 70);
    EXPECT_EQ(Active(), fixed);
    Step(0.02f, 6);  // 1.5 s after the release
    EXPECT_EQ(Active(), follow);

    // Touched again during the delay: the delay starts over after the next release.
    Touch();
    Release();
    Step(0.02f, 40);
    Touch();
    // The first release is 0.8 s old when the pad is touched again and 2 s old after these 60
    // steps. A delay still counting from it would bring the follow motor back here.
    Step(0.02f, 60);
    EXPECT_EQ(Active(), fixed);
    Release();
    Step(0.02f, 70);
    EXPECT_EQ(Active(), fixed);
    Step(0.02f, 6);
    EXPECT_EQ(Active(), follow);
}

TEST_F(PivraCameraTest, TheCameraPadOnFootKeepsTheMainMotor) {
    Start();
    Touch();
    Release();
    Step(0.02f, 100);
    EXPECT_EQ(Active(), fixed);
}

TEST_F(PivraCameraTest, LeavingTheVehicleRestoresTheOnFootLimits) {
    Start();
    manager->SetVehicleCamera(MakeCar());
    Step(0.02f, 10);
    manager->SetPlayerCamera();
    EXPECT_EQ(pivra->Mode(), game::PivraCameraMode::Player);
    EXPECT_FLOAT_EQ(rig->minCollisionDistance, 1.0f);
    EXPECT_FLOAT_EQ(fixed->maxDistance, 5.0f);
    EXPECT_FLOAT_EQ(fixed->distance, 5.0f);  // 6 m clamped into the on-foot range
    EXPECT_FLOAT_EQ(fixed->minPitch, -30.0f);
    EXPECT_FLOAT_EQ(fixed->maxPitch, 60.0f);
    Step(0.02f);
    EXPECT_EQ(Active(), fixed);
    EXPECT_EQ(pivra->Anchor()->Target(), player->transform());

    // A distance below the on-foot range comes up to its bottom.
    manager->SetVehicleCamera(MakeCar());
    fixed->distance = 0.2f;
    manager->SetPlayerCamera();
    EXPECT_FLOAT_EQ(fixed->distance, 1.0f);

    // On foot, clearing the vehicle changes nothing.
    fixed->distance = 4.5f;
    // The -10 and the 2.0 below differ from the on-foot values of -30 and 1.0, so a second restore
    // would show. The 4.5 lies between 1 and 5, where a clamp leaves it alone.
    fixed->minPitch = -10.0f;
    rig->minCollisionDistance = 2.0f;
    pivra->ClearVehicle();
    EXPECT_FLOAT_EQ(fixed->distance, 4.5f);
    EXPECT_FLOAT_EQ(fixed->minPitch, -10.0f);
    EXPECT_FLOAT_EQ(rig->minCollisionDistance, 2.0f);
}

TEST_F(PivraCameraTest, AWreckIsWatchedWithTheCurrentOffset) {
    Start();
    manager->SetVehicleCamera(MakeCar());
    Step(0.02f);
    // The car is gone before the wreck camera is set, so the 1.5 m checked below has to come from
    // the offset the anchor already had, not from the vehicle's view setting.
    Object::DestroyImmediate(pivra->Vehicle()->gameObject());
    auto* wreck = Make("Wreck")->AddComponent<game::WreckHelper>();
    wreck->transform()->SetPosition({21, 0, 1});
    manager->SetWreckCamera(wreck);
    EXPECT_TRUE(pivra->TargetingWreck());
    EXPECT_EQ(pivra->Anchor()->Target(), wreck->transform());
    ExpectNear(pivra->Anchor()->Offset(), {0, 1.5f, 0});
    Step(0.02f, 50);
    ExpectNear(AnchorPosition(), {21, 1.5f, 1});
    // The wreck hands the camera back to the player 1.2 s into the wreck camera.
    Step(0.02f, 15);
    EXPECT_FALSE(pivra->TargetingWreck());
}

}  // namespace
