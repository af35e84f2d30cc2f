// The content's tank: the player gets in, drives, turns and leaves it; the track rules (the automatic
// brake, the speed limits), the turret's limits, the wreck that takes the turret's turn, and the acid
// tank's beam.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/health/Health.h"
#include "game/player/effects/HumanFireManager.h"
#include "game/player/motor/CharacterModesHandler.h"
#include "game/traffic/jobs/FiretruckCannon.h"
#include "game/traffic/jobs/FiretruckTowerControl.h"
#include "game/vehicles/damage/WreckHelper.h"
#include "game/vehicles/drivers/TankDriver.h"
#include "game/vehicles/tank/AcidCannon.h"
#include "game/vehicles/tank/TankController.h"
#include "game/vehicles/tank/TankManager.h"
#include "game/vehicles/tank/TankTowerControl.h"
#include "tests/game/vehicles/SeatedVehicleScene.h"

using namespace engine;

namespace vehicletest {
namespace {

class TankTest : public SeatedVehicleScene {
protected:
    void SetUpTank(const std::string& kind = "Tank") {
        tank = MakeCar(kind, {0, 0, 8});
        ASSERT_NE(tank, nullptr);
        hub = Hub(tank);
        manager = tank->GetComponent<game::TankManager>();
        controller = tank->GetComponent<game::TankController>();
        tower = tank->GetComponentInChildren<game::TankTowerControl>();
        ASSERT_TRUE(hub && manager && controller && tower);
    }
    std::vector<WheelCollider*> Wheels() const { return tank->GetComponentsInChildren<WheelCollider>(); }

    GameObject* tank = nullptr;
    game::VehicleComponents* hub = nullptr;
    game::TankManager* manager = nullptr;
    game::TankController* controller = nullptr;
    game::TankTowerControl* tower = nullptr;
};

TEST_F(TankTest, ThePlayerGetsInDrivesTurnsAndLeavesAtTheHandle) {
    SetUpTank();
    PlayerAtHandle(tank);
    auto* driver = player->GetComponent<game::TankDriver>();
    ASSERT_NE(driver, nullptr);
    ASSERT_TRUE(driver->Runnable(false));
    driver->Run(false, false, false);
    Step(kFrame);

    // Seated at once: the tank is his, its tracks and turret follow him, the tank panel is up.
    EXPECT_TRUE(manager->Active);
    EXPECT_EQ(manager->Owner.get(), player);
    EXPECT_EQ(hub->driver.get(), player->transform());
    EXPECT_TRUE(controller->enabled());
    EXPECT_EQ(tower->State(), game::TankTowerState::PlayerControl);
    EXPECT_EQ(ActivePanel(), game::PanelType::Tank);
    EXPECT_EQ(player->GetComponent<game::CharacterModesHandler>()->GetRunningMode(),
              game::CharacterMode::Tank);
    EXPECT_TRUE(driver->HasRockets());
    EXPECT_FALSE(driver->HasMinigun());
    EXPECT_LT((player->transform()->position() - hub->sitPoint->position()).magnitude(), 0.01f);

    const Vector3 start = tank->transform()->position();
    Hold(KeyCode::W, 3.0f);
    const Vector3 driven = tank->transform()->position();
    EXPECT_GT(driven.z - start.z, 4.0f) << "the pedal drives it forward";
    EXPECT_LT(std::abs(driven.x - start.x), 1.0f);

    const float yaw = Yaw(tank->transform());
    Hold(KeyCode::D, 2.0f);
    EXPECT_GT(Yaw(tank->transform()) - yaw, 10.0f) << "the right key turns it right on the spot";

    // Out: on foot at the handle, upright; the tracks brake and the turret holds still.
    driver->Stop();
    Step(kFrame);
    Step(kFrame);
    EXPECT_FALSE(driver->Running());
    EXPECT_FALSE(manager->Active);
    EXPECT_FALSE(controller->enabled());
    EXPECT_EQ(tower->State(), game::TankTowerState::Stay);
    EXPECT_EQ(hub->driver.get(), nullptr);
    EXPECT_EQ(ActivePanel(), game::PanelType::Game);
    EXPECT_LT((player->transform()->position() - hub->handleTrigger->transform()->position()).magnitude(),
              0.5f);
    EXPECT_NEAR(player->transform()->eulerAngles().x, 0.0f, 0.01f);
    EXPECT_NEAR(player->transform()->eulerAngles().z, 0.0f, 0.01f);
    for (WheelCollider* wheel : Wheels())
        EXPECT_EQ(wheel->brakeTorque(), controller->maxBrakeTorque);
}

TEST_F(TankTest, TheTracksBrakeBelowTheAutomaticBrakeSpeedAndStopPushingPastTheLimits) {
    SetUpTank();
    Seconds(1);
    auto* body = tank->GetComponent<Rigidbody>();
    struct Case {
        float kmh, pedal;
        bool braked, driven;
    };
    // The automatic brake is 5 km/h; the limits 50 km/h forward (this tank's) and 20 km/h back.
    for (const Case& c :
         {Case{4, 0, true, false}, Case{6, 0, false, false}, Case{30, 1, false, true},
          Case{51, 1, false, false}, Case{-10, -1, false, true}, Case{-21, -1, false, false}}) {
        body->SetVelocity(tank->transform()->forward() * (c.kmh / 3.6f));
        controller->Move(c.pedal, 0.0f);
        for (WheelCollider* wheel : Wheels()) {
            EXPECT_EQ(wheel->brakeTorque() > 0, c.braked) << c.kmh << " km/h";
            EXPECT_EQ(wheel->motorTorque() != 0, c.driven) << c.kmh << " km/h";
        }
    }
}

TEST_F(TankTest, TheGunPitchesOnlyWithinItsLimitsAndTheTurretFollowsTheTarget) {
    GameObject* hull = Make("Hull");
    GameObject* turret = Make("Turret", hull);
    GameObject* gun = Make("Gun", turret);
    GameObject* target = Make("Target", hull);
    auto* control = turret->AddComponent<game::TankTowerControl>();
    control->cannonTransform = gun->transform();
    control->localVirtualTarget = target->transform();
    control->horizontalSpeed = 1000;
    control->verticalSpeed = 1000;
    Step(kFrame);
    auto pitch = [&] {
        const float x = gun->transform()->localEulerAngles().x;
        return x > 180.0f ? x - 360.0f : x;
    };
    control->RotateToTarget({10, 100, 0});  // high above: the gun stops 10 degrees up
    Seconds(0.5f);
    EXPECT_NEAR(pitch(), -10.0f, 0.1f);
    EXPECT_NEAR(Yaw(turret->transform()), 90.0f, 0.5f);
    control->RotateToTarget({0, -100, -10});  // far below: 60 degrees down
    Seconds(0.5f);
    EXPECT_NEAR(pitch(), 60.0f, 0.1f);
    EXPECT_NEAR(std::abs(Yaw(turret->transform())), 180.0f, 0.5f);
    control->SetState(game::TankTowerState::Home);
    Seconds(1);
    EXPECT_NEAR(pitch(), 0.0f, 0.1f);
    EXPECT_NEAR(Yaw(turret->transform()), 0.0f, 0.5f);
}

TEST_F(TankTest, ItsWreckTakesTheTurretsTurn) {
    SetUpTank();
    Seconds(0.5f);
    Transform* turret = tower->tower.get();
    turret->SetLocalRotation(Quaternion::Euler(0, 40, 0));
    tank->GetComponent<game::Health>()->Kill(0);
    Seconds(0.2f);
    auto* wreck = FindObjectOfType<game::WreckHelper>();
    ASSERT_NE(wreck, nullptr);
    EXPECT_NEAR(wreck->tankTower->localEulerAngles().y, 40.0f, 0.5f);
}

TEST_F(TankTest, TheAcidBeamGrowsToTenMetresWhileHeldBurnsAManWithAcidAndIsGoneOnRelease) {
    engine::TouchInput::SetKeyBindings(*engine::TouchKeyBindings::Parse(
        R"({"buttons": {"TankMinigun": ["m"]}})", "acid tank test bindings"));
    SetUpTank("AcidTank");
    auto* acid = tank->GetComponent<game::AcidCannon>();
    ASSERT_NE(acid, nullptr);
    GameObject* man = MakePedestrian({0, 0, 15}, 180);
    auto* fire = man->GetComponent<game::HumanFireManager>();
    ASSERT_NE(fire, nullptr);
    PlayerAtHandle(tank);
    Press(KeyCode::M);
    Seconds(0.5f);
    EXPECT_EQ(acid->Distance, 0.0f) << "only from the seat";
    Release(KeyCode::M);
    player->GetComponent<game::TankDriver>()->Run(false, false, false);
    Step(kFrame);
    ASSERT_TRUE(manager->Active);

    Press(KeyCode::M);
    Seconds(0.6f);
    EXPECT_NEAR(acid->Distance, 4.8f, 0.2f) << "8 m a second";
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(acid->Distance, 10.0f) << "full length after 1.25 s";
    EXPECT_TRUE(acid->waterFlowParticles->isPlaying());
    EXPECT_TRUE(Until([&] { return fire->IsBurningByAcid(); }, 2.0f)) << "the man in front burns with acid";
    Release(KeyCode::M);
    Step(kFrame);
    Step(kFrame);
    EXPECT_EQ(acid->Distance, 0.0f);
    EXPECT_FALSE(acid->waterFlowParticles->isPlaying());
}

TEST_F(TankTest, TheWaterTanksTurretFollowsThePlayerAndItsJetSpraysWhileHeld) {
    engine::TouchInput::SetKeyBindings(*engine::TouchKeyBindings::Parse(
        R"({"buttons": {"TankMinigun": ["m"]}})", "water tank test bindings"));
    SetUpTank("WaterTank");
    auto* turret = tank->GetComponentInChildren<game::Firetruck::TankTowerControl>();
    auto* cannon = tank->GetComponentInChildren<game::Firetruck::Cannon>();
    ASSERT_TRUE(turret && cannon);
    PlayerAtHandle(tank);
    auto* driver = player->GetComponent<game::TankDriver>();
    driver->Run(false, false, false);
    Step(kFrame);
    EXPECT_TRUE(driver->HasMinigun()) << "the panel shows the water button";
    Step(kFrame);
    EXPECT_EQ(turret->State(), game::Firetruck::TowerState::PlayerControl);

    Press(KeyCode::M);
    Seconds(1.0f);
    EXPECT_GT(cannon->Distance(), 5.0f) << "the jet grows while held";
    Release(KeyCode::M);
    Seconds(0.5f);
    EXPECT_LT(cannon->Distance(), 1.0f);

    driver->Stop();
    Step(kFrame);
    Step(kFrame);
    EXPECT_EQ(turret->State(), game::Firetruck::TowerState::Stay) << "the turret holds when he leaves";
    EXPECT_LE(cannon->Distance(), game::Firetruck::Cannon::IdleDistance) << "the jet stopped";
}

}  // namespace
}  // namespace vehicletest
