/*
 * Drives a tank's AI controller by hand and checks the weapon range it works out, when it fires
 * and where it aims. The fixture builds the tank with its turret and gun, and a bare object as the
 * target. A test sets the gun's range through Prepare, places the target, calls Attack directly
 * and then reads what the counting gun recorded.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "game/ai/enemies/TankAIController.h"
#include "game/player/weapons/WeaponController.h"
#include "game/vehicles/tank/TankTowerControl.h"
#include "tests/game/ai/enemies/CountingGun.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace aitest {

// A tank at the origin facing +z: a turret, and a gun mount 2 m up carrying one counting gun.
class TankAITest : public coretest::GameTest {
protected:
    TankAITest() {
        tank = Make("Tank");
        // The tank is inactive while its parts are attached and is switched on once turret, gun
        // and controllers are in place, so that nothing is activated on a half-built tank.
        tank->SetActive(false);
        turret = Make("Turret", tank);
        turret->AddComponent<game::TankTowerControl>();
        GameObject* mount = Make("Gun", tank);
        mount->transform()->SetLocalPosition({0, 2, 0});
        gun = Make("Minigun", mount)->AddComponent<CountingGun>();
        mount->AddComponent<game::WeaponController>();
        controller = tank->AddComponent<game::TankAIController>();
        tank->SetActive(true);
        target = Make("Target");
    }

    void Prepare(float range) {
        // The range must be set before Initialize, and Initialize is called again for each new
        // range: the first test expects 50 and then the default from the same controller.
        gun->range = range;
        controller->Initialize();
    }

    GameObject* tank = nullptr;
    GameObject* turret = nullptr;
    CountingGun* gun = nullptr;
    game::TankAIController* controller = nullptr;
    GameObject* target = nullptr;
};

TEST_F(TankAITest, TheWeaponRangeIsTheGunsAverageOrTwentyMetres) {
    Prepare(50.0f);
    EXPECT_FLOAT_EQ(controller->GetWeaponRange(), 50.0f);
    Prepare(0.0f);
    EXPECT_FLOAT_EQ(controller->GetWeaponRange(), game::TankAIController::DEFAULT_WEAPON_RANGE);
}

// It fires only with the turret within 10 degrees of the target, and only within the gun's range (a gun
// of range 0 reaches anything).
TEST_F(TankAITest, TheTankFiresWhenItsTurretPointsAtTheTargetWithinTheGunsRange) {
    struct Case {
        const char* what;
        float turretYaw;
        float range;
        float distance;
        bool fires;
    };
    // Each refusal has one possible cause: 15 degrees off at 30 m is well inside the range of 50,
    // and the target at 60 m is dead ahead.
    for (const Case& c :
         {Case{"aimed", 0, 50, 30, true}, Case{"5 degrees off", 5, 50, 30, true},
          Case{"15 degrees off", 15, 50, 30, false}, Case{"beyond its range", 0, 50, 60, false},
          Case{"a gun without limit", 0, 0, 60, true}}) {
        SCOPED_TRACE(c.what);
        Prepare(c.range);
        turret->transform()->SetRotation(Quaternion::Euler(0, c.turretYaw, 0));
        target->transform()->SetPosition({0, 0, c.distance});
        // One gun serves all the cases, so a count left over from the aimed case would make a
        // later refusal look like a shot.
        gun->shots = 0;
        controller->Attack(target);
        EXPECT_EQ(gun->shots > 0, c.fires);
    }
}

TEST_F(TankAITest, RocketsAimAtTheFeetAndOtherGunsAMetreHigher) {
    Prepare(50.0f);
    target->transform()->SetPosition({0, 0, 10});
    for (game::GunType type : {game::GunType::Rpg, game::GunType::Minigun}) {
        gun->type = type;
        controller->Attack(target);
        const Vector3 mount = gun->transform()->position();
        // With the gun 2 m up and the target 10 m ahead, the rocket should fly along (0, -2, 10),
        // about 11.3 degrees down, and the bullet along (0, -1, 10), about 5.7 degrees down. The
        // bound of 0.999 allows some 2.6 degrees, so aiming at the wrong height fails.
        const Vector3 expected =
            (Vector3(0, type == game::GunType::Rpg ? 0.0f : 1.0f, 10) - mount).normalized();
        EXPECT_GT(Vector3::Dot(gun->aimedAlong, expected), 0.999f) << game::GunTypeName(type);
    }
}

}  // namespace aitest
