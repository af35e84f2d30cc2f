// The special weapons and throwables on the generated city, played as the player plays them: a gun or
// a throwable from the save, the on-screen buttons on keys, and the people and cars the city placed.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/touch/TouchInput.h"
#include "game/core/health/Health.h"
#include "game/core/saves/GunSaveEntity.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/Tags.h"
#include "game/gameplay/pickups/PickupSpot.h"
#include "game/player/effects/HumanFireManager.h"
#include "game/player/exotic/FlamethrowerWeapon.h"
#include "game/player/weapons/CollectableGunLoad.h"
#include "game/player/weapons/GrenadeThrowController.h"
#include "game/player/weapons/WeaponInventory.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/content/CityGameScene.h"

using namespace engine;
using namespace game;

namespace {

class CityHeavyWeaponsTest : public contenttest::CityGameScene {
protected:
    CityHeavyWeaponsTest() {
        TouchInput::SetKeyBindings(*TouchKeyBindings::Parse(
            R"({"buttons": {"AttackButton": ["j"], "GrenadeButton": ["g"]},
                "axes": {"VerticalJoystick": {"negative": "s", "positive": "w"}}})",
            "heavy weapons keys"));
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

    // The view turned toward the point and raised by `pitchUp` degrees, the player facing the same way.
    void Face(const Vector3& point, float pitchUp) {
        Vector3 flat = point - player->transform()->position();
        flat.y = 0;
        const float yaw = Quaternion::LookRotation(flat).eulerAngles().y;
        player->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
        Camera::main()->transform()->parent()->SetRotation(Quaternion::Euler(-pitchUp, yaw, 0));
        Step(0.02f, 10);
    }

    // Stocks the throwable in the save and selects it, as buying it in the shop does.
    GunSaveEntity* Stock(GunType type, int count) {
        GunSaveEntity* save = FindObjectOfType<SaveEntities>()->PlayerSave()->GetGunSave(type);
        save->ammo = count;
        player->GetComponent<GrenadeThrowController>()->grenadeType = type;
        return save;
    }

    float Distance(const Component* c) const {
        return Vector3::Distance(c->transform()->position(), player->transform()->position());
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

// Three grenades in the save, the view on the parked car nearest the start and the grenade button: the
// grenade flies, lands by the car and blows it to a wreck; two grenades are left.
TEST_F(CityHeavyWeaponsTest, AGrenadeThrownAtAParkedCarBlowsItUp) {
    ASSERT_NE(player, nullptr);
    Step(0.02f, 150);
    VehicleComponents* car = nullptr;
    for (VehicleComponents* c : FindObjectsOfType<VehicleComponents>())
        if (c->type == VehicleType::Car &&
            (!car || Vector3::Distance(c->transform()->position(), player->transform()->position()) <
                         Vector3::Distance(car->transform()->position(), player->transform()->position())))
            car = c;
    ASSERT_NE(car, nullptr);
    const Vector3 parked = car->transform()->position();
    Ref<GameObject> carObject = car->gameObject();
    // He stands eight metres from it.
    Vector3 away = player->transform()->position() - parked;
    away.y = 0;
    player->transform()->SetPosition(parked + away.normalized() * 8.0f + Vector3(0, 0.2f, 0));
    Step(0.02f, 20);
    GunSaveEntity* grenades = Stock(GunType::Grenade, 3);
    Face(parked, 20.0f);
    Hold(KeyCode::G, 2);
    Step(0.02f, 200);
    EXPECT_EQ(grenades->ammo, 2);
    EXPECT_FALSE(carObject) << "the car is gone";
    GameObject* wreck = GameObject::Find("SedanWreck(Clone)");
    ASSERT_NE(wreck, nullptr) << "blown to a wreck";
    EXPECT_LT(Vector3::Distance(wreck->transform()->position(), parked), 3.0f);
}

// A molotov thrown at a man eight metres ahead breaks by him and sets him burning.
TEST_F(CityHeavyWeaponsTest, AMolotovSetsTheManItBreaksByOnFire) {
    ASSERT_NE(player, nullptr);
    GameObject* man = PersonAhead(8.0f);
    ASSERT_NE(man, nullptr);
    GunSaveEntity* molotovs = Stock(GunType::Molotov, 2);
    Face(man->transform()->position(), 12.0f);
    Hold(KeyCode::G, 2);
    Step(0.02f, 150);
    EXPECT_EQ(molotovs->ammo, 1);
    EXPECT_TRUE(man->GetComponent<HumanFireManager>()->IsBurning());
    EXPECT_FALSE(player->GetComponent<HumanFireManager>()->IsBurning()) << "the thrower is out of its reach";
}

// The crate of grenades beside the start, none in stock: the player walks over it, the crate is gone, he
// holds its grenades in hand, and the grenade button throws one that flies off and bursts.
TEST_F(CityHeavyWeaponsTest, GrenadesPickedUpInTheStreetCanBeThrown) {
    ASSERT_NE(player, nullptr);
    PickupSpot* crate = nullptr;
    for (PickupSpot* spot : FindObjectsOfType<PickupSpot>())
        if (spot->kind == PickupKind::GunLoad && spot->gunType == GunType::Grenade && spot->Pickup() &&
            (!crate || Distance(spot) < Distance(crate)))
            crate = spot;
    ASSERT_NE(crate, nullptr) << "the city has a crate of grenades";
    Ref<GameObject> pickUp = crate->Pickup();
    const int inCrate = pickUp->GetComponent<CollectableGunLoad>()->gunLoad.GetTotalAmmo();
    GunSaveEntity* grenades = FindObjectOfType<SaveEntities>()->PlayerSave()->GetGunSave(GunType::Grenade);
    grenades->ammo = 0;
    FindObjectOfType<SaveEntities>()->PlayerSave()->GetGunSave(GunType::Molotov)->ammo = 0;
    auto* hand = player->GetComponent<GrenadeThrowController>();
    hand->grenadeType = GunType::Unknown;
    // Four metres before it along the open sidewalk, facing it.
    const Vector3 at = crate->transform()->position();
    Vector3 from = at;
    for (const Vector3 side : {Vector3::right, Vector3::left, Vector3::forward, Vector3::back}) {
        const Vector3 candidate = at + side * 4.0f;
        if (!Physics::Linecast(at + Vector3(0, 1, 0), candidate + Vector3(0, 1, 0))) {
            from = candidate;
            break;
        }
    }
    ASSERT_NE(from, at) << "a free side";
    player->transform()->SetPosition(from + Vector3(0, 0.1f, 0));
    Step(0.02f, 10);
    Face(at, 0.0f);
    Hold(KeyCode::W, 100);
    Step(0.02f, 10);
    EXPECT_FALSE(pickUp) << "the crate was collected";
    EXPECT_EQ(grenades->ammo, inCrate);
    EXPECT_EQ(hand->grenadeType, GunType::Grenade) << "the picked-up grenades are in hand";

    Face(player->transform()->position() + player->transform()->forward() * 10.0f, 20.0f);
    const Vector3 thrownFrom = player->transform()->position();
    Hold(KeyCode::G, 2);
    Step(0.02f, 40);
    EXPECT_EQ(grenades->ammo, inCrate - 1);
    GameObject* grenade = GameObject::Find("Grenade(Clone)");
    ASSERT_NE(grenade, nullptr) << "a grenade left the hand";
    EXPECT_GT(Vector3::Distance(grenade->transform()->position(), thrownFrom), 4.0f);
}

}  // namespace
