// The special weapons and throwables on the generated city, played as the player plays them: a gun or
// a throwable from the save, the on-screen buttons on keys, and the people and cars the city placed.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/touch/TouchInput.h"
#include "game/core/health/Health.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/Tags.h"
#include "game/player/effects/HumanFireManager.h"
#include "game/player/special/FlamethrowerWeapon.h"
#include "game/player/weapons/WeaponInventory.h"
#include "tests/game/content/CityGameScene.h"

using namespace engine;
using namespace game;

namespace {

class CityHeavyWeaponsTest : public contenttest::CityGameScene {
protected:
    CityHeavyWeaponsTest() {
        TouchInput::SetKeyBindings(*TouchKeyBindings::Parse(
            R"({"buttons": {"AttackButton": ["j"], "GrenadeButton": ["g"]}})", "heavy weapons keys"));
        Step(0.02f);
        player = GameObject::FindWithTag(Tags::Player);
    }

    // One of the people standing in the streets, put in the player's view `distance` metres ahead.
    GameObject* PersonAhead(float distance) {
        for (Health* health : FindObjectsOfType<Health>())
            if (health->gameObject()->CompareTag(Tags::Enemy) &&
                health->gameObject()->name().starts_with("Pedestrian")) {
                Vector3 ahead = Camera::main()->transform()->forward();
                ahead.y = 0;
                const Vector3 at = player->transform()->position() + ahead.normalized() * distance;
                health->transform()->SetPosition(at);
                return health->gameObject();
            }
        return nullptr;
    }

    void Hold(KeyCode key, int frames) {
        InputSystem::Of(runtime).Queue(InputEvent::KeyDown(key));
        Step(0.02f, frames);
        InputSystem::Of(runtime).Queue(InputEvent::KeyUp(key));
        Step(0.02f);
    }

    GameObject* player = nullptr;
};

// A bought flamethrower, the fire button held for a second and a half at a man four metres ahead: the
// flame reaches him, he burns, and the tank has lost a quarter of its fuel.
TEST_F(CityHeavyWeaponsTest, AFlamethrowerBurstSetsTheManAheadOnFire) {
    ASSERT_NE(player, nullptr);
    FindObjectOfType<SaveEntities>()->PlayerSave()->GetGunSave(GunType::Flamethrower)->buyed = true;
    player->GetComponent<WeaponInventory>()->SwitchToGun(GunType::Rpg);
    Step(0.02f, 50);
    ASSERT_EQ(player->GetComponent<WeaponInventory>()->CurrentGun(), GunType::Flamethrower);
    GameObject* man = PersonAhead(4.0f);
    ASSERT_NE(man, nullptr);
    // The view nearly level, the crosshair on him.
    Transform* rig = Camera::main()->transform()->parent();
    rig->SetRotation(Quaternion::Euler(8, rig->eulerAngles().y, 0));
    Step(0.02f, 10);
    auto* flamethrower = player->GetComponentInChildren<FlamethrowerWeapon>();
    ASSERT_NE(flamethrower, nullptr);
    flamethrower->SetAmmo(100);  // a full tank, as the shop sells it
    const int fuel = flamethrower->GetAmmo();
    Hold(KeyCode::J, 75);
    Step(0.02f);
    EXPECT_TRUE(man->GetComponent<HumanFireManager>()->IsBurning());
    EXPECT_NEAR(flamethrower->GetAmmo(), fuel - 24, 3);
    EXPECT_FALSE(flamethrower->Shooting()) << "the flame stops with the button";
}

}  // namespace
