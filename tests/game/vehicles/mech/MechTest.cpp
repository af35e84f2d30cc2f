// The content's mechs: the player gets in (shrunk into the cabin) and walks one; the stick's rules, the
// cabin's limit, the footsteps, the ground probe, and the two technologies: the jetpack's launch, flight,
// fall and landing with its shock wave, and the roller's folding, rolling and unfolding.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/core/health/Health.h"
#include "game/player/motor/CharacterModesHandler.h"
#include "game/player/powers/Ability.h"
#include "game/player/weapons/VirtualTarget.h"
#include "game/vehicles/drivers/MechDriver.h"
#include "game/vehicles/mech/MechCabinRotator.h"
#include "game/vehicles/mech/MechController.h"
#include "game/vehicles/mech/MechJetpack.h"
#include "game/vehicles/mech/MechManager.h"
#include "game/vehicles/mech/MechRoller.h"
#include "game/vehicles/mech/MechSounds.h"
#include "tests/game/vehicles/SeatedVehicleScene.h"

using namespace engine;
using game::JetpackState;
using game::MechRollerState;

namespace vehicletest {
namespace {

// SetUpMech comes first in every test, since Board and Stick use the pointers it fills. Tests that
// need a pilot then call Board, and the others work the controller directly.
class MechTest : public SeatedVehicleScene {
protected:
    void SetUpMech(const std::string& kind = "Mech", const Vector3& at = {0, 0, 8}) {
        mech = MakeCar(kind, at);
        ASSERT_NE(mech, nullptr);
        hub = Hub(mech);
        manager = mech->GetComponent<game::MechManager>();
        controller = mech->GetComponent<game::MechController>();
        // Checked before the next line, which asks the controller for its cabin.
        ASSERT_TRUE(hub && manager && controller);
        cabin = controller->Cabine();
        ASSERT_NE(cabin, nullptr);
    }
    // The player in the mech, through its driver.
    game::MechDriver* Board() {
        // The player has to stand at the handle before the driver is run. One frame is stepped
        // before returning, so callers read the state after boarding has begun to act.
        PlayerAtHandle(mech);
        auto* driver = player->GetComponent<game::MechDriver>();
        driver->Run(false, false, false);
        Step(kFrame);
        return driver;
    }
    // Pushes the stick for a while, as the player's controls do each frame.
    void Stick(const Vector2& stick, float seconds) {
        // Move is repeated in each frame because a stick value lapses after a quarter of a second.
        // The number of frames is cut to a whole one, so a leftover part of a frame is dropped.
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            controller->Move(stick);
            Step(kFrame);
        }
    }

    // These stay null until SetUpMech has run.
    GameObject* mech = nullptr;
    game::VehicleComponents* hub = nullptr;
    game::MechManager* manager = nullptr;
    game::MechController* controller = nullptr;
    game::MechCabinRotator* cabin = nullptr;
};

TEST_F(MechTest, ThePlayerBoardsShrunkIntoTheCabinWalksAndLeavesAtFullSize) {
    SetUpMech();
    game::MechDriver* driver = Board();
    ASSERT_TRUE(driver->Running());
    EXPECT_TRUE(manager->IsActive());
    EXPECT_TRUE(controller->IsActive());
    EXPECT_EQ(player->transform()->localScale(), Vector3::zero);
    EXPECT_EQ(cabin->Type, game::MechCabinControlType::PlayerControl);
    EXPECT_EQ(ActivePanel(), game::PanelType::Mech);
    EXPECT_EQ(player->GetComponent<game::CharacterModesHandler>()->GetRunningMode(),
              game::CharacterMode::Mech);

    // Its legs stride, one ahead while the other is behind.
    Transform* left = mech->transform()->Find("Look/LeftLeg");
    Transform* right = mech->transform()->Find("Look/RightLeg");
    ASSERT_TRUE(left && right);
    // Euler angles may read 350 for a leg swung 10 degrees back; DeltaAngle turns that into -10,
    // so swings to either side can be compared and added.
    auto pitch = [](const Transform* leg) { return Mathf::DeltaAngle(0.0f, leg->localEulerAngles().x); };
    const Vector3 start = mech->transform()->position();
    float stride = 0.0f;
    float together = 0.0f;
    Press(KeyCode::W);
    for (int i = 0; i < 100; ++i) {
        Step(kFrame);
        stride = std::max(stride, std::abs(pitch(left)));
        // Legs in opposite phase cancel out: +20 and -20 give 0, while both at +20 would give 40.
        // The largest sum over the walk is kept, so one frame out of phase is enough to show.
        together = std::max(together, std::abs(pitch(left) + pitch(right)));
    }
    Release(KeyCode::W);
    Step(kFrame);
    EXPECT_GT((mech->transform()->position() - start).magnitude(), 8.0f) << "7 m/s at full stick";
    EXPECT_GT(stride, 15.0f) << "the legs swing";
    EXPECT_LT(together, 5.0f) << "in opposite phase";
    EXPECT_NEAR(mech->transform()->position().y, start.y, 0.3f);

    driver->Stop();
    // Two frames pass before the checks, so they read the state after the exit has been carried
    // out.
    Step(kFrame);
    Step(kFrame);
    EXPECT_FALSE(driver->Running());
    EXPECT_FALSE(manager->IsActive());
    EXPECT_FALSE(controller->IsActive());
    EXPECT_EQ(player->transform()->localScale(), Vector3::one);
    EXPECT_EQ(cabin->Type, game::MechCabinControlType::Stay);
    EXPECT_EQ(ActivePanel(), game::PanelType::Game);
    // He comes out beside the handle he boarded from and not at the place where he stood before
    // the walk.
    EXPECT_LT((player->transform()->position() - hub->handleTrigger->transform()->position()).magnitude(),
              0.5f);
}

TEST_F(MechTest, AThrownOutPilotGetsHisSizeBack) {
    SetUpMech();
    Board();
    // This exit starts from the hub instead of the driver's Stop(), and no frame is stepped after
    // it, so the size must be back by the time the call returns.
    hub->KickOffCurrentDriver(true, false);
    EXPECT_EQ(player->transform()->localScale(), Vector3::one);
}

TEST_F(MechTest, TheStickIsCutToLengthOneLastsAQuarterSecondAndADeadMechIgnoresIt) {
    SetUpMech();
    Step(kFrame);
    controller->Move({2, 0});
    EXPECT_NEAR(controller->CurrentMove().magnitude(), 1.0f, 1e-5f);
    // Just past the quarter of a second that one Move lasts.
    Seconds(0.3f);
    EXPECT_EQ(controller->CurrentMove(), Vector2::zero);
    mech->GetComponent<game::Health>()->Kill(0);
    // The stick had already lapsed to zero, so a non-zero value after this call could only mean
    // that the dead mech took the input.
    controller->Move({0, 1});
    EXPECT_EQ(controller->CurrentMove(), Vector2::zero);
}

TEST_F(MechTest, TheCabinNeverTurnsMoreThanNinetyDegreesFromTheLegs) {
    SetUpMech();
    Board();
    virtualTarget->GetComponent<game::VirtualTarget>()->SetEnabled(false);  // the aim is put by hand
    // Each aim lies more than 90 degrees off the mech's front, where an unlimited cabin would turn
    // too far. From (0, 0, 8) the second one is about 92 degrees to the left, barely past the
    // limit.
    for (const Vector3& aim : {Vector3(0, 3, -30), Vector3(-30, 3, 7), Vector3(5, 3, -20)}) {
        virtualTarget->transform()->SetPosition(aim);
        Seconds(0.5f);
        float yaw = cabin->Cabin()->localEulerAngles().y;
        // Brings the yaw from 0..360 to -180..180, so 300 becomes -60 and one absolute value tests
        // both sides.
        yaw = yaw > 180.0f ? yaw - 360.0f : yaw;
        EXPECT_LE(std::abs(yaw), 90.01f) << aim.x << " " << aim.z;
    }
    // Exactly to the right, which is the limit itself: the checks above would also pass with a
    // cabin that never turned, and this one shows that it gets all the way there.
    virtualTarget->transform()->SetPosition(mech->transform()->position() + Vector3(30, 3, 0));
    Seconds(1.5f);
    EXPECT_NEAR(cabin->Cabin()->localEulerAngles().y, 90.0f, 1.0f);
}

TEST_F(MechTest, FootstepsNeverRepeatAClipTwiceInARow) {
    SetUpMech();
    Board();
    game::MechSounds* sounds = controller->Sounds();
    // With a single clip there would be no other one to change to.
    ASSERT_GE(sounds->FootStepClips.size(), 2u);
    std::vector<engine::AudioClip*> played;
    // A clip is recorded only when the first slot changes, so a repeated clip adds nothing and
    // lowers the count. Six seconds at a step each half second give about twelve changes, and ten
    // leaves room for the start.
    for (int i = 0; i < 300; ++i) {
        controller->Move({0, 0.3f});
        Step(kFrame);
        if (played.empty() || played.back() != sounds->FootStepClips[0].get())
            played.push_back(sounds->FootStepClips[0].get());
    }
    // Each step puts the clip it played in the first slot; a new clip there every step means no repeats.
    EXPECT_GE(played.size(), 10u) << "a step each half second for six seconds";
}

TEST_F(MechTest, TheGroundProbeFindsGroundAtTheWorldOrigin) {
    SetUpMech("Mech", {0, 0, 0});
    Seconds(0.5f);
    // The hit point here is close to (0, 0, 0). The result is optional, so a hit at the origin
    // stays distinct from no hit at all.
    const std::optional<Vector3> ground = controller->GetGroundHit(3.0f);
    ASSERT_TRUE(ground.has_value());
    EXPECT_NEAR(ground->y, 0.0f, 0.05f);
    EXPECT_TRUE(controller->IsGrounded());
    // Ten metres up, the ground is far beyond the probe's 3 m. No step is run, so the probe has to
    // work from the new position at once.
    mech->transform()->SetPosition({0, 10, 0});
    EXPECT_FALSE(controller->GetGroundHit(3.0f).has_value());
}

TEST_F(MechTest, TheJetpackLaunchesFliesFallsAndLandsWithItsShockWave) {
    SetUpMech();
    Board();
    auto* jetpack = mech->GetComponent<game::MechJetpack>();
    ASSERT_NE(jetpack, nullptr);
    ASSERT_TRUE(controller->CanFly());
    ASSERT_NE(controller->ShockWave(), nullptr);

    Tap(KeyCode::V);
    EXPECT_EQ(jetpack->State(), JetpackState::Launch);
    // Nothing more is pressed: the launch passes into flight by itself, and three seconds is only
    // the longest wait.
    EXPECT_TRUE(Until([&] { return jetpack->State() == JetpackState::Flying; }, 3.0f));
    EXPECT_TRUE(controller->IsFlying());
    EXPECT_GT(mech->transform()->position().y, 2.0f) << "past the peak, well off the ground";

    // Both fly buttons held: the climb wins the step and the descent waits for a step without a climb.
    controller->MoveUp();
    controller->MoveDown();
    Step(kFrame);
    EXPECT_FALSE(jetpack->ClimbRequested());
    EXPECT_TRUE(jetpack->DescentRequested());

    Tap(KeyCode::V);
    EXPECT_EQ(jetpack->State(), JetpackState::Landing) << "the button in flight makes it fall";
    Tap(KeyCode::V);
    EXPECT_EQ(jetpack->State(), JetpackState::Flying) << "and again resumes the flight";

    // Flying holds a tenth of its weight: it sinks and lands by itself with its shock wave.
    EXPECT_TRUE(Until([&] { return jetpack->State() == JetpackState::None; }, 10.0f));
    EXPECT_TRUE(controller->ShockWave()->IsRunning());
    EXPECT_LT(mech->transform()->position().y, 1.0f);
}

TEST_F(MechTest, APressDuringTheLaunchEndsItInAFall) {
    SetUpMech();
    Board();
    auto* jetpack = mech->GetComponent<game::MechJetpack>();
    Tap(KeyCode::V);
    // The second press does not change the state at once. It is remembered until the launch is
    // over and then chooses the fall instead of flight.
    Tap(KeyCode::V);
    EXPECT_EQ(jetpack->State(), JetpackState::Launch);
    // Waits for whatever state follows the launch, so a wrong one fails the next check instead of
    // running out the time.
    EXPECT_TRUE(Until([&] { return jetpack->State() != JetpackState::Launch; }, 3.0f));
    EXPECT_EQ(jetpack->State(), JetpackState::Landing);
}

TEST_F(MechTest, TheRollerFoldsRollsFastAndUnfoldsAndLeavingStopsIt) {
    SetUpMech("RollerMech");
    game::MechDriver* driver = Board();
    auto* roller = mech->GetComponent<game::MechRoller>();
    ASSERT_NE(roller, nullptr);
    // The same key that launches the jetpack works the roller here, as this mech cannot fly.
    EXPECT_FALSE(controller->CanFly());

    Tap(KeyCode::V);
    EXPECT_EQ(roller->GetState(), MechRollerState::Activating);
    const Vector3 before = mech->transform()->position();
    Stick({0, 1}, 0.5f);
    EXPECT_LT((mech->transform()->position() - before).magnitude(), 0.5f) << "no rolling while folding";
    // Folding takes a second: the 0.5 s of stick and these 0.6 s make 1.1 s, just past it.
    Seconds(0.6f);
    EXPECT_EQ(roller->GetState(), MechRollerState::Activated);
    EXPECT_GT(Mathf::DeltaAngle(0.0f, mech->transform()->Find("Look/LeftLeg/Knee")->localEulerAngles().x), 60.0f)
        << "the legs folded into wheels";

    // Half the stick rolls at a quarter of the top speed: |d|^2 x 10 m/s.
    Stick({0, 0.5f}, 0.5f);
    const Vector3 velocity = mech->GetComponent<Rigidbody>()->velocity();
    // Height is left out, so that bobbing on the ground does not count as rolling speed.
    EXPECT_NEAR(Vector3(velocity.x, 0, velocity.z).magnitude(), 2.5f, 0.2f);

    driver->Stop();
    Step(kFrame);
    EXPECT_EQ(roller->GetState(), MechRollerState::Deactivating);
    // Unfolding goes on after the pilot has left, and 1.1 s is enough for it to end.
    Seconds(1.1f);
    EXPECT_EQ(roller->GetState(), MechRollerState::None);
}

TEST_F(MechTest, APressWhileFoldingStillEndsFoldedThenUnfolded) {
    SetUpMech("RollerMech");
    Board();
    auto* roller = mech->GetComponent<game::MechRoller>();
    Tap(KeyCode::V);
    Seconds(0.3f);
    // The second press does not cancel the first one's timer. Counted from the first press,
    // folding ends at about 1 s and unfolding at about 1.3 s, so the checks at about 1.1 s and 1.5
    // s see Activated and then None.
    Tap(KeyCode::V);
    EXPECT_EQ(roller->GetState(), MechRollerState::Deactivating);
    Seconds(0.8f);
    EXPECT_EQ(roller->GetState(), MechRollerState::Activated) << "the pending activation's second is up";
    Seconds(0.4f);
    EXPECT_EQ(roller->GetState(), MechRollerState::None);
}

}  // namespace
}  // namespace vehicletest
