// Playtest on the generated city: the garbage job from the wheel to the pay. The player takes the garbage
// truck parked on the park's lawn (it is put on the street across from the start); its job marks the
// dumpsters along the street one after another, each flashing; he drives up beside each, lowers the forks
// and lifts it over the cab and back, and with the fourth aboard backs into the dump, tips the body, is paid
// and lowers the body again.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Find.h"
#include "engine/data/ContentRoot.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/touch/TouchInput.h"
#include "game/GameTypes.h"
#include "game/ai/spawners/VehicleSpawner.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/SettingsManager.h"
#include "game/gameplay/missions/MissionManager.h"
#include "game/player/cameras/PivraCamera.h"
#include "game/traffic/garbage/AIPointController.h"
#include "game/traffic/garbage/ContainerParameters.h"
#include "game/traffic/garbage/GarbageCapacity.h"
#include "game/traffic/garbage/GarbageTruckDispatching.h"
#include "game/traffic/garbage/GarbageTruckManager.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace game;

namespace {

class CityGarbageJobTest : public test_support::EngineTest {
protected:
    static void SetUpTestSuite() { game::RegisterTypes(); }
    CityGarbageJobTest() {
        if (GameSettings* settings = SettingsManager::GameSettings())
            settings->ControlMode = ControlMode::Touch;
        const auto input = ContentRoot() / "Input";
        InputSystem::Of(runtime).SetSettings(*InputSettings::Load((input / "InputSettings.json").string()));
        TouchInput::SetKeyBindings(*TouchKeyBindings::Load((input / "TouchKeys.json").string()));
        PlayerPrefs::SetStore(&store);
        ServiceLocator::Reset();
        SceneManager::LoadScene("SmallCity (Simple)");
        Step(0.02f, 2);
        player = GameObject::FindWithTag(Tags::Player);
        // No traffic: the trucks in it empty dumpsters too, and cars come and go on the truck's lane.
        if (auto* traffic = ServiceLocator::Get<VehicleSpawner>())
            traffic->SetEnabled(false);
    }
    ~CityGarbageJobTest() override {
        ServiceLocator::Reset();
        PlayerPrefs::SetStore(nullptr);
    }

    void Seconds(float s) { Step(0.02f, static_cast<int>(s / 0.02f + 0.5f)); }
    void Hold(KeyCode key, bool down) {
        InputSystem::Of(runtime).Queue(down ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
    }
    void Press(KeyCode key) {
        Hold(key, true);
        Step(0.02f, 2);
        Hold(key, false);
        Step(0.02f);
    }
    float Speed() const { return truck->GetComponent<Rigidbody>()->velocity().magnitude(); }
    // Keeps the truck on its lane (x) while it rolls along it, with the steering keys.
    void Steer(float laneX) {
        const float off = truck->transform()->position().x - laneX;
        const float heading = truck->transform()->forward().x;
        const float error = off * 0.5f + heading * 4.0f;
        Hold(KeyCode::A, error > 0.15f);
        Hold(KeyCode::D, error < -0.15f);
    }
    // Stops the truck with the pedal against its way (rolling back, the reverse pedal only speeds it up).
    void Brake(bool forward = true) {
        const KeyCode against = forward ? KeyCode::S : KeyCode::W;
        Hold(forward ? KeyCode::W : KeyCode::S, false);
        Hold(KeyCode::A, false);
        Hold(KeyCode::D, false);
        Hold(against, true);
        for (int i = 0; i < 400 && Speed() > 0.3f; ++i)
            Step(0.02f);
        Hold(against, false);
        Seconds(0.5f);
    }
    // Drives on (forward or back, at most at 4 m/s) until the condition holds, then stops; false when it
    // never held or no longer holds once stopped.
    template <typename Condition>
    bool DriveUntil(Condition condition, float laneX, bool forward = true, float limit = 40.0f) {
        const KeyCode pedal = forward ? KeyCode::W : KeyCode::S;
        bool reached = false;
        for (int i = 0; i < static_cast<int>(limit / 0.02f) && !reached; ++i) {
            Hold(pedal, Speed() < 4.0f);
            Steer(laneX);
            Step(0.02f);
            reached = condition();
        }
        Hold(pedal, false);
        Brake(forward);
        return reached && condition();
    }

    // The truck parked on the park's lawn, with the player seated in it.
    GarbageTruckManager* TakeTheTruck() {
        GarbageTruckManager* machine = nullptr;
        machine = FindObjectOfType<GarbageTruckManager>();
        if (!machine)
            return nullptr;
        truck = machine->gameObject();
        player->GetComponent<CarDriver>()->RunDirectlySitting(truck->GetComponent<VehicleComponents>());
        Seconds(1);
        // From the lawn onto the lane across the street, a block south, facing north up it (the drive there
        // left out).
        const Vector3 start = player->transform()->position();
        truck->transform()->SetPositionAndRotation(Vector3(2.5f, 0.1f, start.z - 60.0f),
                                                   Quaternion::identity);
        truck->GetComponent<Rigidbody>()->SetVelocity(Vector3::zero);
        Seconds(1);
        return machine;
    }

    // Where a point is, seen from the truck.
    Vector3 FromTruck(const Vector3& world) const { return truck->transform()->InverseTransformPoint(world); }
    Transform* Part(const char* path) const { return truck->transform()->Find(path); }
    // Whether the dumpster's flashing panel comes out through its face within the next second.
    bool Flashes(ContainerParameters* dumpster) {
        Transform* glow = dumpster->transform()->Find("Look/Glow");
        bool out = false;
        for (int i = 0; i < 50 && glow; ++i) {
            Step(0.02f);
            out = out || glow->localPosition().z > 0.05f;
        }
        return out;
    }

    PreferenceStore store;
    GameObject* player = nullptr;
    GameObject* truck = nullptr;
};

TEST_F(CityGarbageJobTest, TheGarbageJobFromTheWheelToThePay) {
    ASSERT_NE(player, nullptr);
    PlayerSaveEntity* save = FindObjectOfType<SaveEntities>()->PlayerSave();
    const int money = save->score;
    GarbageTruckManager* machine = TakeTheTruck();
    ASSERT_NE(machine, nullptr) << "the garbage truck parked on the lawn";
    auto* job = truck->GetComponent<GarbageTruckDispatching>();
    auto* missions = ServiceLocator::Get<MissionManager>();
    ASSERT_TRUE(player->GetComponent<CarDriver>()->SittingInVehicle());
    ASSERT_TRUE(GarbageCapacity::Instance()->IsActive()) << "the bar shows at the wheel";
    const float laneX = truck->transform()->position().x;

    // 5 s after the first drive the job marks the nearest dumpster: "4 left", 120 s, 500 to earn.
    Seconds(5);
    ASSERT_TRUE(job->IsTargeted());
    EXPECT_EQ(missions->GetRewards(), 500);
    Transform* forks = Part("Look/Arm/Forks");
    Transform* cargo = Part("Look/Cargo");
    ASSERT_TRUE(forks && cargo);
    EXPECT_LT(FromTruck(forks->position()).x, 1.5f) << "the fork head stowed at the cab's side";
    Press(KeyCode::N);  // forks down
    Seconds(2.5f);
    ASSERT_TRUE(machine->PitchforkIsDown());
    EXPECT_GT(FromTruck(forks->position()).x, 2.3f) << "the fork head out over the curb";
    EXPECT_LT(FromTruck(forks->position()).y, 1.3f);
    for (int load = 1; load <= 4; ++load) {
        GameObject* next = job->NearestContainer();
        auto* marked = next ? next->GetComponent<ContainerParameters>() : nullptr;
        ASSERT_NE(marked, nullptr) << "dumpster " << load;
        EXPECT_TRUE(marked->InMission());
        EXPECT_TRUE(Flashes(marked)) << "dumpster " << load;
        // Up the lane until the forks have the marked dumpster beside them, then lift it.
        const bool got = DriveUntil([&] { return machine->SensedContainer() == marked; }, laneX);
        ASSERT_TRUE(got) << "dumpster " << load << " truck at " << truck->transform()->position().x << ", "
                         << truck->transform()->position().z;
        ASSERT_TRUE(machine->CanLift());
        const Vector3 place = marked->transform()->position();
        EXPECT_GT(FromTruck(place).x, 2.5f) << "on the sidewalk beside the cab";
        EXPECT_LT(std::abs(FromTruck(place).z - FromTruck(forks->position()).z), 1.5f)
            << "level with the forks";
        Press(KeyCode::L);
        // Over the cab upside down, its lids hanging open, then set back down where it stood.
        Seconds(4.5f);
        const Vector3 over = FromTruck(marked->transform()->position());
        EXPECT_GT(over.y, 3.8f) << "dumpster " << load;
        EXPECT_LT(std::abs(over.x), 1.5f);
        EXPECT_LT(Vector3::Dot(marked->transform()->up(), Vector3::up), -0.8f);
        EXPECT_GT(Quaternion::Angle(marked->transform()->Find("Look/LeftLid")->localRotation(),
                                    Quaternion::identity),
                  90.0f);
        Seconds(6.5f);
        EXPECT_LT(Vector3::Distance(marked->transform()->position(), place), 0.1f) << "dumpster " << load;
        EXPECT_EQ(machine->AllCapacity(), load);
        EXPECT_FALSE(marked->IsFull()) << "emptied";
        EXPECT_FALSE(Flashes(marked)) << "no longer marked";
        EXPECT_TRUE(missions->CompareMission(job->MissionKey())) << "the job goes on";
    }
    // Full: the job sends him to the dump just behind him; he backs in and tips the body.
    Seconds(0.5f);
    ASSERT_NE(job->NearestDump(), nullptr);
    if (!machine->InLandfill()) {
        ASSERT_TRUE(DriveUntil([&] { return machine->InLandfill(); }, laneX, false, 15.0f));
    }
    EXPECT_FALSE(machine->InFront()) << "backed in";
    Press(KeyCode::K);  // tip
    Seconds(1.5f);
    EXPECT_LT(Mathf::DeltaAngle(0.0f, cargo->localEulerAngles().x), -15.0f) << "the body rising";
    Seconds(7.5f);
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, cargo->localEulerAngles().x), -45.0f, 1.0f) << "tipped";
    EXPECT_EQ(machine->AllCapacity(), 0);
    EXPECT_FALSE(job->IsTargeted());
    EXPECT_EQ(save->score, money + 500) << "paid";
    Press(KeyCode::J);  // body down
    Seconds(3.5f);
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, cargo->localEulerAngles().x), 0.0f, 1.0f) << "down on the frame";
    EXPECT_TRUE(machine->CargoIsDown());
}

// A dumpster an AI truck has reserved is passed over; a leg whose 120 s run out ends the job as failed
// (the countdown's text) before the next is offered 10 s later, with the load emptied.
TEST_F(CityGarbageJobTest, AReservedDumpsterIsPassedOverAndALegThatRunsOutFailsTheJob) {
    ASSERT_NE(player, nullptr);
    GarbageTruckManager* machine = TakeTheTruck();
    ASSERT_NE(machine, nullptr);
    auto* job = truck->GetComponent<GarbageTruckDispatching>();
    auto* missions = ServiceLocator::Get<MissionManager>();
    // The dumpster nearest to the truck, reserved as an AI truck on its way to it reserves it.
    ContainerParameters* nearest = nullptr;
    for (auto* dumpster : FindObjectsOfType<ContainerParameters>())
        if (!nearest ||
            Vector3::Distance(dumpster->transform()->position(), truck->transform()->position()) <
                Vector3::Distance(nearest->transform()->position(), truck->transform()->position()))
            nearest = dumpster;
    ASSERT_NE(nearest, nullptr);
    nearest->AIPoint()->SetIsFull(true);
    Seconds(5);
    ASSERT_TRUE(job->IsTargeted());
    ASSERT_NE(job->NearestContainer(), nullptr);
    EXPECT_NE(job->NearestContainer(), nearest->gameObject());
    auto* marked = job->NearestContainer()->GetComponent<ContainerParameters>();
    const int key = job->MissionKey();
    machine->SetAllCapacity(2);

    Seconds(121);
    EXPECT_FALSE(missions->CompareMission(key)) << "failed";
    EXPECT_FALSE(job->IsTargeted());
    EXPECT_FALSE(marked->InMission()) << "no longer marked";
    Seconds(10.5f);
    EXPECT_TRUE(job->IsTargeted()) << "the next job";
    EXPECT_NE(job->MissionKey(), key);
    EXPECT_EQ(machine->AllCapacity(), 0);
}

// At the wheel the forks going down let the camera look further down (35 degrees, eased), and back up
// restore the truck's own limit; the next vehicle starts with its own limit.
TEST_F(CityGarbageJobTest, TheForksDownLetTheDrivingCameraLookFurtherDown) {
    ASSERT_NE(player, nullptr);
    GarbageTruckManager* machine = TakeTheTruck();
    ASSERT_NE(machine, nullptr);
    auto* camera = ServiceLocator::Get<PivraCamera>();
    ASSERT_NE(camera, nullptr);
    const float own = camera->vehicleMaxPitch;
    EXPECT_FLOAT_EQ(camera->VehicleViewMaxPitch(), own);
    Press(KeyCode::N);
    Seconds(0.5f);
    const float early = camera->VehicleViewMaxPitch();
    EXPECT_GT(early, own);
    EXPECT_LT(early, 34.0f) << "eased, not at once";
    Seconds(3);
    EXPECT_NEAR(camera->VehicleViewMaxPitch(), GarbageSettings::MaxVerticalAngle, 0.5f);
    Press(KeyCode::U);
    Seconds(4);
    EXPECT_NEAR(camera->VehicleViewMaxPitch(), own, 0.5f);
}

}  // namespace
