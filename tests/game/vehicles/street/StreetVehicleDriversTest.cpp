// The bicycle and gyroboard drivers with their player controllers, on the content's templates: getting on
// from either side, riding with the pedal and steering buttons, getting off, and the brake that holds a slow
// bicycle.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/vehicles/drivers/BicycleDriver.h"
#include "game/vehicles/drivers/GyroboardDriver.h"
#include "game/vehicles/street/PlayerBicycleController.h"
#include "game/vehicles/street/PlayerGyroboardController.h"
#include "game/vehicles/street/StreetVehicleModesHelper.h"
#include "tests/game/vehicles/VehicleScene.h"

using namespace engine;
using game::StreetVehicleMode;

namespace vehicletest {
namespace {

class StreetVehicleDriversTest : public VehicleScene {
protected:
    StreetVehicleDriversTest() {
        // Binds the on-screen pedal and steering buttons to keys, so the tests can ride by
        // pressing I, K, J and L.
        engine::TouchInput::SetKeyBindings(*engine::TouchKeyBindings::Parse(R"({
            "buttons": {"VehicleButton": ["f"], "VehicleForwardButton": ["i"], "VehicleBackButton": ["k"],
                        "SteerLeftButton": ["j"], "SteerRightButton": ["l"]}})",
                                                                            "street vehicle bindings"));
    }
    static game::StreetVehicleModesHelper* Modes(GameObject* v) {
        return v->GetComponent<game::StreetVehicleModesHelper>();
    }
    // Signed speed along the vehicle's own nose: negative when it rolls backward, and free of
    // sideways slip and falling.
    static float ForwardSpeed(GameObject* v) {
        return v->transform()->InverseTransformDirection(v->GetComponent<Rigidbody>()->velocity()).z;
    }
};

TEST_F(StreetVehicleDriversTest, ThePlayerMountsABicycleFromTheRightRidesItAndGetsOffOnTheLeft) {
    GameObject* bike = MakeCar("Bicycle", {0, 0, 4});
    ASSERT_NE(bike, nullptr);
    game::VehicleComponents* hub = Hub(bike);
    Seconds(0.2f);
    // The bicycle faces +z, so its right side is +x. The player stands 0.2 m further out and looks
    // along -x, towards it.
    MakePlayer(AtHandle(hub->rightHandleTrigger) + Vector3(0.2f, 0, 0), -90);
    auto* driver = player->GetComponent<game::BicycleDriver>();
    ASSERT_NE(driver, nullptr);
    Seconds(0.3f);
    ASSERT_TRUE(driver->Runnable(false));
    driver->Run(false, false, false);
    ASSERT_TRUE(driver->Running());
    auto* animator = player->GetComponent<game::PlayerAnimatorHandler>();
    // Mirroring tells the two sides apart: it is on for the right side here and off for the left
    // side in the next test.
    EXPECT_TRUE(animator->MirrorGetInVehicle());

    // Parked the whole way on; once seated the player rides it.
    ASSERT_TRUE(Until(
        [&] {
            // Checked inside the wait, so that it holds at each poll and not just at the end; a
            // bicycle in Free mode could fall over under the player.
            EXPECT_NE(Modes(bike)->Mode(), StreetVehicleMode::Free);
            return driver->SittingInVehicle() && Modes(bike)->Mode() == StreetVehicleMode::Player;
        },
        6));
    EXPECT_EQ(hub->driver.get(), player->transform());
    EXPECT_EQ(ActivePanel(), game::PanelType::Bicycle);

    Press(KeyCode::I);
    Seconds(3);
    EXPECT_GT(ForwardSpeed(bike), 3.0f);
    EXPECT_GT(bike->transform()->position().z, 8.0f);
    Release(KeyCode::I);
    // The pedal is already released, so the bicycle steers while coasting.
    Press(KeyCode::L);
    const float yaw = bike->transform()->eulerAngles().y;
    Seconds(1);
    Release(KeyCode::L);
    EXPECT_GT(Mathf::DeltaAngle(yaw, bike->transform()->eulerAngles().y), 10.0f) << "steered right";
    EXPECT_LT(std::abs(Mathf::DeltaAngle(bike->transform()->eulerAngles().z, 0)), 1.0f) << "it never rolls";
    // Without pedalling it has up to 15 s to roll out, so that he gets off a nearly standing
    // bicycle.
    ASSERT_TRUE(Until([&] { return bike->GetComponent<Rigidbody>()->velocity().magnitude() < 0.3f; }, 15));

    driver->Stop();
    ASSERT_TRUE(Until([&] { return !driver->Running(); }, 5));
    EXPECT_EQ(hub->driver, nullptr);
    EXPECT_EQ(ActivePanel(), game::PanelType::Game);
    // The player's height is replaced by 0, so only the distance on the ground counts. He got on
    // at the right handle but must end at the left one.
    EXPECT_LT(Vector3::Distance(AtHandle(hub->handleTrigger),
                                {player->transform()->position().x, 0, player->transform()->position().z}),
              0.3f)
        << "off at the left handle";
    // The bicycle is first held parked and is released to Free within the next 1.2 s.
    EXPECT_EQ(Modes(bike)->Mode(), StreetVehicleMode::EmptyStanding);
    Seconds(1.2f);
    EXPECT_EQ(Modes(bike)->Mode(), StreetVehicleMode::Free);
}

TEST_F(StreetVehicleDriversTest, ALooseBicycleIsStoodUpAndMountedFromTheNearerSide) {
    GameObject* bike = MakeCar("Bicycle", {0, 0, 4});
    game::VehicleComponents* hub = Hub(bike);
    // A bicycle left without a rider for this long is in Free mode, which the rest of the test
    // needs.
    Seconds(1.5f);
    ASSERT_EQ(Modes(bike)->Mode(), StreetVehicleMode::Free);
    bike->transform()->SetRotation(Quaternion::Euler(0, 0, 70));
    // The handle is read after the bicycle has been tipped, so the player stands where it lies
    // now, looking along +x.
    MakePlayer(AtHandle(hub->handleTrigger), 90);
    auto* driver = player->GetComponent<game::BicycleDriver>();
    Seconds(0.3f);
    // Standing at the left handle, with the sensor's handle being the left one.
    driver->Run(false, false, false);
    ASSERT_TRUE(driver->Running());
    EXPECT_EQ(Modes(bike)->Mode(), StreetVehicleMode::EmptyStanding);
    // Run must stand the bicycle up within the call: no step lies between the 70 degree roll being
    // corrected and this check.
    EXPECT_LT(std::abs(Mathf::DeltaAngle(bike->transform()->eulerAngles().z, 0)), 0.1f);
    EXPECT_FALSE(player->GetComponent<game::PlayerAnimatorHandler>()->MirrorGetInVehicle());
}

TEST_F(StreetVehicleDriversTest, TheBicycleBrakeHoldsOnlyASlowBicycleWithoutInput) {
    GameObject* bike = MakeCar("Bicycle", {0, 0, 4});
    Modes(bike)->SetPlayerState();
    auto* control = bike->GetComponent<game::PlayerBicycleController>();
    struct Case {
        // Without pedalling, 0.5 m/s gets the 0.1 brake and 1.0 m/s rolls free. Pedalling back
        // gives -60 at -1.5 m/s but nothing at -2.5 m/s, so the backward speed is limited;
        // pedalling forward at 3 m/s gives 60. No pedalling case brakes.
        float speed, pedal, torque, brake;
    } cases[] = {
        {0.5f, 0, 0, 0.1f}, {1.0f, 0, 0, 0}, {-2.5f, -1, 0, 0}, {-1.5f, -1, -60, 0}, {3.0f, 1, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        // The velocity is set just before Drive and no step follows, so the torques answer to
        // exactly this speed.
        bike->GetComponent<Rigidbody>()->SetVelocity(bike->transform()->forward() * c.speed);
        control->Drive(c.pedal);
        EXPECT_FLOAT_EQ(control->backWheel->motorTorque(), c.torque);
        EXPECT_FLOAT_EQ(control->frontWheel->motorTorque(), c.torque);
        EXPECT_FLOAT_EQ(control->backWheel->brakeTorque(), c.brake);
    }
}

TEST_F(StreetVehicleDriversTest, TheGyroboardTurnsAtItsRateEvenStandingStill) {
    GameObject* board = MakeCar("Gyroboard", {0, 0, 4});
    Seconds(0.2f);
    MakePlayer(AtHandle(Hub(board)->handleTrigger), 0);
    auto* driver = player->GetComponent<game::GyroboardDriver>();
    Seconds(0.3f);
    driver->Run(false, false, false);
    ASSERT_TRUE(Until([&] { return Modes(board)->Mode() == StreetVehicleMode::Player; }, 6));
    const float yaw = board->transform()->eulerAngles().y;
    Press(KeyCode::J);
    Seconds(2);
    Release(KeyCode::J);
    // Steering ramps up over 0.2 s, then 30 degrees a second.
    EXPECT_NEAR(Mathf::DeltaAngle(yaw, board->transform()->eulerAngles().y), -57.0f, 3.0f);
    Press(KeyCode::I);
    Seconds(2);
    Release(KeyCode::I);
    // Measured along the board's own nose, so the turn made before does not matter.
    EXPECT_GT(ForwardSpeed(board), 2.0f);
}

}  // namespace
}  // namespace vehicletest
