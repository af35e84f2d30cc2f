// The player aims at the point under the crosshair and shoots: the virtual target follows the camera's
// ray, the attack button fires the selected gun at it, the shot damages through Health, semi-automatic
// guns need a new press, and a gun that is not out does not fire.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/ai/npc/AIScanner.h"
#include "game/ai/pools/SmartPooler.h"
#include "game/core/health/Health.h"
#include "game/player/weapons/ShotController.h"
#include "game/player/weapons/VirtualTarget.h"
#include "game/player/weapons/WeaponInventory.h"
#include "tests/game/player/PlayerScene.h"

using namespace engine;
using game::GunType;

namespace weapontest {
namespace {

class ShootingTest : public playertest::PlayerScene {
protected:
    ShootingTest() {
        Make("Pool")->AddComponent<game::SmartPooler>();
        aimTarget = virtualTarget->GetComponent<game::VirtualTarget>();
        // In front of the camera, across its line of sight.
        enemy = Make("Enemy");
        enemy->SetTag(game::Tags::Enemy);
        enemy->transform()->SetPosition({0, 2, 10});
        enemy->AddComponent<BoxCollider>()->SetSize({3, 2, 1});
        health = enemy->AddComponent<game::Health>();
    }

    void Arm(GunType type) {
        game::GunSaveEntity* save = saves->PlayerSave()->GetGunSave(type);
        save->buyed = true;
        save->ammo = 30;
        save->ammoReserve = 60;
        CreatePlayer();
        shot = model()->ShotController();
        model()->WeaponInventory()->SwitchGun();
        Step(0.1f, 4);
        ASSERT_TRUE(shot->Running());
    }

    game::VirtualTarget* aimTarget;  // the scene's
    GameObject* enemy;
    game::Health* health;
    game::ShotController* shot = nullptr;
};

TEST_F(ShootingTest, TheVirtualTargetSitsWhereTheCameraLooks) {
    Step(0.05f);
    EXPECT_TRUE(aimTarget->Hitting());
    EXPECT_NEAR(aimTarget->transform()->position().z, 9.5f, 1e-3f);
    enemy->SetActive(false);
    Step(0.05f);
    EXPECT_FALSE(aimTarget->Hitting());  // nothing: 1000 metres along the ray
    EXPECT_NEAR(aimTarget->transform()->position().z, camera->transform()->position().z + 1000.0f, 1.0f);
}

TEST_F(ShootingTest, TheAttackButtonFiresTheGunAtTheCrosshairTarget) {
    Arm(GunType::Pistol);
    const float before = health->GetCurrentHealthNumeric();
    const int ammo = shot->GetWeapon()->GetAmmo();
    game::AIScanner::SetLastNoiseTime(-1000.0f);
    Press(KeyCode::J);
    Step(0.05f);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthNumeric(), before - 20.0f);
    EXPECT_EQ(shot->GetWeapon()->GetAmmo(), ammo - 1);
    // The shot is a noise the NPCs around hear.
    EXPECT_GE(game::AIScanner::LastNoiseTime(), Time::time() - 0.1f);
    // Held: a pistol needs a new press.
    Step(0.5f, 2);
    EXPECT_EQ(shot->GetWeapon()->GetAmmo(), ammo - 1);
    Release(KeyCode::J);
    Step(0.05f);
    Press(KeyCode::J);
    Step(0.05f);
    EXPECT_EQ(shot->GetWeapon()->GetAmmo(), ammo - 2);
}

TEST_F(ShootingTest, AnAutomaticGunKeepsFiringWhileHeld) {
    Arm(GunType::Qk47);
    const int ammo = shot->GetWeapon()->GetAmmo();
    Press(KeyCode::J);
    Step(0.25f, 4);
    EXPECT_EQ(shot->GetWeapon()->GetAmmo(), ammo - 4);
    EXPECT_LT(health->GetCurrentHealthNumeric(), health->maxHealth - 100.0f);
}

TEST_F(ShootingTest, AGunThatIsNotOutDoesNotFire) {
    Arm(GunType::Pistol);
    shot->Stop();
    const int ammo = shot->GetWeapon()->GetAmmo();
    shot->Control(true, true);
    EXPECT_EQ(shot->GetWeapon()->GetAmmo(), ammo);
    shot->gunType = GunType::Unknown;
    shot->Run();
    shot->Control(true, true);  // bare hands: nothing fires
    EXPECT_EQ(health->GetCurrentHealthNumeric(), health->maxHealth);
}

}  // namespace
}  // namespace weapontest
