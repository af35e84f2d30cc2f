// The skateboard on the content's template: stepping on, pushing off, carving, an ollie that lands, the
// rider's animator states, and stepping off only while rolling on the ground.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/vehicles/drivers/SkateboardDriver.h"
#include "game/vehicles/skateboard/PlayerSkateboardController.h"
#include "game/vehicles/street/StreetVehicleModesHelper.h"
#include "tests/game/vehicles/VehicleScene.h"

using namespace engine;
using game::StreetVehicleMode;

namespace vehicletest {
namespace {

class SkateboardRideTest : public VehicleScene {
protected:
    SkateboardRideTest() {
        // Binds the on-screen buttons to keys, so that Press and Release in the tests reach the
        // same input as touches would.
        engine::TouchInput::SetKeyBindings(*engine::TouchKeyBindings::Parse(R"({
            "buttons": {"VehicleButton": ["f"], "VehicleForwardButton": ["i"], "VehicleBackButton": ["k"],
                        "SteerLeftButton": ["j"], "SteerRightButton": ["l"], "VehicleJumpButton": ["space"]}})",
                                                                            "skateboard bindings"));
    }
    // The player on a board facing +z, rolling with the Player mode on.
    void Mount() {
        board = MakeCar("Skateboard", {0, 0, 4});
        ASSERT_NE(board, nullptr);
        hub = Hub(board);
        // The board settles before its handle's position is read, so the player is placed where
        // the handle really is.
        Seconds(0.2f);
        MakePlayer(AtHandle(hub->handleTrigger), 0);
        driver = player->GetComponent<game::SkateboardDriver>();
        control = board->GetComponent<game::PlayerSkateboardController>();
        ASSERT_TRUE(driver && control);
        Seconds(0.3f);
        driver->Run(false, false, false);
        ASSERT_TRUE(driver->Running());
        // Getting on takes time, so this waits up to 6 s for the mode in which the player controls
        // the board.
        ASSERT_TRUE(Until(
            [&] {
                return board->GetComponent<game::StreetVehicleModesHelper>()->Mode() ==
                       StreetVehicleMode::Player;
            },
            6));
    }
    float Speed() const { return board->GetComponent<Rigidbody>()->velocity().magnitude(); }

    // Null until Mount has run; each test calls it first.
    GameObject* board = nullptr;
    game::VehicleComponents* hub = nullptr;
    game::SkateboardDriver* driver = nullptr;
    game::PlayerSkateboardController* control = nullptr;
};

TEST_F(SkateboardRideTest, ThePlayerStepsOnPushesCarvesJumpsAndLands) {
    Mount();
    EXPECT_TRUE(driver->SittingInVehicle());
    EXPECT_EQ(ActivePanel(), game::PanelType::Bicycle);
    // Held down through the carving and the ollie, and let go only before the stepping-off part.
    Press(KeyCode::I);
    Seconds(3);
    EXPECT_GT(Speed(), 3.0f);
    EXPECT_GT(board->transform()->position().z, 8.0f);
    const float yaw = board->transform()->eulerAngles().y;
    Press(KeyCode::L);
    Seconds(0.5f);
    Release(KeyCode::L);
    // DeltaAngle takes the wrap at 360 degrees into account: from 359 to 6 counts as 7 to the
    // right.
    EXPECT_GT(Mathf::DeltaAngle(yaw, board->transform()->eulerAngles().y), 5.0f) << "carved right";
    const Vector3 v = board->GetComponent<Rigidbody>()->velocity();
    // A dot product of 0.95 allows about 18 degrees between the velocity and the board's nose.
    EXPECT_GT(Vector3::Dot(v.normalized(), board->transform()->forward()), 0.95f)
        << "the speed turned with it";

    const float ground = board->transform()->position().y;
    Press(KeyCode::Space);
    // Jump is held for a single frame, after which the board must already be in the air.
    Step(kFrame);
    Release(KeyCode::Space);
    EXPECT_TRUE(control->InAir);
    float highest = ground;
    bool landed = false;
    // Ends on the first frame back on the ground, or after 100 frames; the peak is collected on
    // the way because the height at landing says nothing about the jump.
    for (int i = 0; i < 100 && !landed; ++i) {
        Step(kFrame);
        highest = std::max(highest, board->transform()->position().y);
        landed = !control->InAir;
    }
    EXPECT_TRUE(landed);
    EXPECT_GT(highest - ground, 0.3f);
    Seconds(1);
    EXPECT_TRUE(driver->SittingInVehicle()) << "still riding after the landing";
    EXPECT_LT(std::abs(board->transform()->up().y - 1.0f), 0.05f) << "flat on the ground again";

    // He steps off only while rolling in the grounded state, not during a push.
    Release(KeyCode::I);
    auto* rider = player->GetComponent<game::PlayerAnimatorHandler>();
    // Either state is accepted here, as the push may be over already; the refusal is then tested
    // only if a push is still running.
    ASSERT_TRUE(Until([&] { return rider->SkateboardPushState().Running(); }, 10) ||
                rider->SkateboardGroundedState().Running());
    if (rider->SkateboardPushState().Running()) {
        driver->Stop();
        // The refused Stop shows in the rider still using the skateboard. The wait for the
        // grounded state below then makes the same call succeed.
        EXPECT_TRUE(rider->UseSkateboard()) << "no stepping off mid-push";
    }
    ASSERT_TRUE(Until([&] { return rider->SkateboardGroundedState().Running(); }, 5));
    driver->Stop();
    ASSERT_TRUE(Until([&] { return !driver->Running(); }, 5));
    EXPECT_EQ(hub->driver, nullptr);
}

TEST_F(SkateboardRideTest, CarvingSlowsWithSpeedTheJumpWaitsForTheGroundAndRollingBackFlipsTheStance) {
    Mount();
    Seconds(0.5f);
    // Full steering (held long enough to be full): 150 degrees a second at rest, 30 at 10 m/s and more.
    struct Case {
        // The rate falls evenly between the two ends: at 5 m/s it is 150 - 120 x 5/10 = 90, and at
        // 12 m/s it stays at 30.
        float speed, rate;
    } cases[] = {{0.0f, 150.0f}, {5.0f, 90.0f}, {12.0f, 30.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        // This call also turns the board, so the velocity and the starting yaw are taken after it.
        // The measured turn is then only that of the 0.1 s call: 15, 9 and 3 degrees.
        control->Ride(1, 0, false, 1.0f);  // the steering reaches full at once
        board->GetComponent<Rigidbody>()->SetVelocity(board->transform()->forward() * c.speed);
        const float yaw = board->transform()->eulerAngles().y;
        control->Ride(1, 0, false, 0.1f);
        EXPECT_NEAR(Mathf::DeltaAngle(yaw, board->transform()->eulerAngles().y), c.rate * 0.1f, 0.5f);
    }
    // Brings the steering back to the middle for the parts below.
    control->Ride(0, 0, false, 1.0f);

    // In the air the jump button does nothing.
    control->InAir = true;
    const Vector3 before = board->GetComponent<Rigidbody>()->velocity();
    // Called without a step, so any change of the velocity would come from Ride itself.
    control->Ride(0, 0, true, kFrame);
    EXPECT_EQ(board->GetComponent<Rigidbody>()->velocity(), before);
    control->InAir = false;

    // Rolling backward flips the stance; a second flip within 0.1 s is refused.
    board->GetComponent<Rigidbody>()->SetVelocity(-board->transform()->forward() * 1.0f);
    control->Ride(0, 0, false, kFrame);
    EXPECT_EQ(control->Direction, -1);
    board->GetComponent<Rigidbody>()->SetVelocity(board->transform()->forward() * 1.0f);
    // With the stance at -1 this forward roll counts as backward and would flip it again, but no
    // game time has passed since the first flip.
    control->Ride(0, 0, false, kFrame);
    EXPECT_EQ(control->Direction, -1);
    // 0.15 s clears the 0.1 s wait. The velocity is set again afterwards, since the steps may have
    // changed it.
    Seconds(0.15f);
    board->GetComponent<Rigidbody>()->SetVelocity(board->transform()->forward() * 1.0f);
    control->Ride(0, 0, false, kFrame);
    EXPECT_EQ(control->Direction, 1);
}

}  // namespace
}  // namespace vehicletest
