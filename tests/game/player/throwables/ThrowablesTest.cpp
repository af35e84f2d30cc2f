/*
 * Exercises grenades, molotovs, burn marks and sticky rockets in the player's scene with simulated
 * physics. Stock is written to the save before CreatePlayer, because the throw controller chooses
 * its throwable from it; a throw then takes two calls, Run to start it and OnThrowGrenade to
 * release it. Projectiles come from the real templates, while cars are assembled by the fixture
 * with a chosen number of colliders and mass. Tests step in 0.02 s frames and compare positions,
 * health and object states with values worked out from the layout.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Decal.h"
#include "game/ai/pools/SmartPooler.h"
#include "game/core/health/Health.h"
#include "game/core/saves/GunSaveEntity.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/settings/PrefabsContainer.h"
#include "game/player/effects/DecalInstanced.h"
#include "game/player/effects/HumanFireManager.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/ragdoll/RagdollInteractor.h"
#include "game/player/throwables/MolotovExplosion.h"
#include "game/player/throwables/StickyRocket.h"
#include "game/player/weapons/GrenadeThrowController.h"
#include "game/player/weapons/GunPrefabsScriptableObject.h"
#include "game/player/weapons/WeaponInfo.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/player/PlayerScene.h"

using namespace engine;

namespace throwablestest {

// The player's scene with the gun catalogue (its grenade and molotov templates) and the pool.
class ThrowablesTest : public playertest::PlayerScene {
protected:
    ThrowablesTest() {
        Make("Prefabs")->AddComponent<game::PrefabsContainer>()->gunPrefabs =
            Resources::Load<game::GunPrefabsScriptableObject>("Weapons/GunPrefabs");
        Make("Pool")->AddComponent<game::SmartPooler>();
    }

    // Returns the live save entry: stock set through it before CreatePlayer is what the player
    // starts with, and later reads show what a throw has spent.
    game::GunSaveEntity* Save(game::GunType type) { return saves->PlayerSave()->GetGunSave(type); }

    GameObject* Molotov(const Vector3& at) {
        GameObject* molotov = Instantiate(Resources::Load<GameObject>("Weapons/Grenades/Molotov"), at, {});
        return molotov;
    }

    // A car-like body with health on the ground at the point, `colliders` boxes of it side by side.
    game::Health* Car(const Vector3& at, int colliders, float mass = 1000.0f) {
        GameObject* car = Make("Car");
        // Kept inactive while it is put together, so that the body, its colliders, mass and
        // maximum health are complete when the car becomes active at the end.
        car->SetActive(false);
        car->SetTag(game::Tags::Vehicle);
        car->transform()->SetPosition(at);
        for (int i = 0; i < colliders; ++i) {
            GameObject* part = Make("Part" + std::to_string(i), car);
            part->SetTag(game::Tags::VehicleCollider);
            // The boxes stand 1.2 m apart along x, starting at the car's own position: with two of
            // them at x = -2.5 the second is at -1.3.
            part->transform()->SetLocalPosition({static_cast<float>(i) * 1.2f, 0.7f, 0});
            part->AddComponent<BoxCollider>();
        }
        car->AddComponent<Rigidbody>()->SetMass(mass);
        car->AddComponent<game::VehicleComponents>();
        auto* health = car->AddComponent<game::Health>();
        health->maxHealth = 1000.0f;
        car->SetActive(true);
        return health;
    }
};

TEST_F(ThrowablesTest, WithBothThrowablesStockedTheMolotovIsSelected) {
    Save(game::GunType::Grenade)->ammo = 2;
    Save(game::GunType::Molotov)->ammo = 1;
    GameObject* player = CreatePlayer();
    EXPECT_EQ(player->GetComponent<game::GrenadeThrowController>()->grenadeType, game::GunType::Molotov);
}

// The release event spends and throws only the throwable taken into the hand, and only while the throw
// lasts: a ragdoll or a change of the selected type in between spends nothing.
TEST_F(ThrowablesTest, AThrowSpendsOneOnlyWhenItIsReleasedAsStarted) {
    Save(game::GunType::Grenade)->ammo = 3;
    Save(game::GunType::Molotov)->ammo = 3;
    GameObject* player = CreatePlayer();
    auto* throws = player->GetComponent<game::GrenadeThrowController>();
    throws->grenadeType = game::GunType::Grenade;
    // A few frames pass before the first throw, and the assertion below makes sure that the
    // controller is ready for it.
    Step(0.02f, 5);
    ASSERT_TRUE(throws->Runnable());
    throws->Run();
    EXPECT_TRUE(throws->Running());
    EXPECT_TRUE(throws->transform()
                    ->Find("Armature/Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand/Grenade")
                    ->gameObject()
                    ->activeSelf())
        << "the grenade shows in the hand";
    // The selection changes between start and release. The release then matches neither the
    // throwable in the hand nor a throw of the new type, so both counts stay at 3 and the throw
    // ends.
    throws->grenadeType = game::GunType::Molotov;
    throws->OnThrowGrenade();
    EXPECT_EQ(Save(game::GunType::Grenade)->ammo, 3);
    EXPECT_EQ(Save(game::GunType::Molotov)->ammo, 3);
    EXPECT_FALSE(throws->Running());

    // This throw starts with the molotov, which is still selected, so the ragdoll alone is what
    // stops it.
    throws->Run();
    player->GetComponent<game::RagdollHelper>()->SetRagdolled(true);
    Step(0.02f);
    EXPECT_FALSE(throws->Running()) << "a ragdoll ends the throw";
    // A release event arriving late, after the ragdoll has ended the throw, must not spend a
    // molotov.
    throws->OnThrowGrenade();
    EXPECT_EQ(Save(game::GunType::Molotov)->ammo, 3);
}

TEST_F(ThrowablesTest, AReleasedGrenadeFliesAlongTheViewAndExplodesLater) {
    Save(game::GunType::Grenade)->ammo = 1;
    GameObject* player = CreatePlayer();
    auto* throws = player->GetComponent<game::GrenadeThrowController>();
    Step(0.02f, 5);
    throws->Run();
    throws->OnThrowGrenade();
    EXPECT_EQ(Save(game::GunType::Grenade)->ammo, 0);
    EXPECT_FALSE(throws->Runnable()) << "none left";
    Step(0.02f);
    GameObject* grenade = nullptr;
    // The grenade shown in the hand hangs below the player's skeleton, so the one without a parent
    // is the one that was thrown.
    for (game::WeaponInfo* info : FindObjectsOfType<game::WeaponInfo>())
        if (!info->transform()->parent())
            grenade = info->gameObject();
    ASSERT_NE(grenade, nullptr);
    // The dot product with the view direction gives the speed along the view, so a grenade thrown
    // sideways or backwards would fail too.
    EXPECT_GT(Vector3::Dot(grenade->GetComponent<Rigidbody>()->velocity(), camera->transform()->forward()),
              5.0f);
}

TEST_F(ThrowablesTest, AMolotovBreaksOnAHardImpactOrAfterItsDelayAndOnlyOnce) {
    // Dropped from 3 m it hits the ground hard; from 0.1 m it lies there until its delay is up.
    struct Case {
        float height;
        float breaksBefore;
    };
    // From 3 m the fall takes about 0.78 s and ends at nearly 8 m/s, within the limit of 1 s. From
    // 0.1 m it lands at about 1.4 m/s, which must not break it, so its delay ends it between 2.9
    // and 3.2 s.
    for (const Case& c : {Case{3.0f, 1.0f}, Case{0.1f, 3.2f}}) {
        SCOPED_TRACE(c.height);
        GameObject* molotov = Molotov({0, c.height, 0});
        auto* explosion = molotov->GetComponent<game::MolotovExplosion>();
        const float start = Time::time();
        // The limit of 4 s lies beyond both cases, so a molotov that does not break fails the test
        // instead of hanging it.
        while (!explosion->Exploded() && Time::time() < start + 4.0f)
            Step(0.02f);
        EXPECT_TRUE(explosion->Exploded());
        EXPECT_LT(Time::time() - start, c.breaksBefore);
        if (c.height < 1.0f) {
            EXPECT_GT(Time::time() - start, 2.9f);
        }
        EXPECT_FALSE(molotov->transform()->Find("Bottle")->gameObject()->activeSelf());
        EXPECT_TRUE(molotov->transform()->Find("Fire")->gameObject()->activeSelf());
        // Kinematic from the explosion on, so the fire stays where the bottle broke instead of
        // rolling away.
        EXPECT_TRUE(molotov->GetComponent<Rigidbody>()->isKinematic());
        explosion->ResetStates();
        EXPECT_TRUE(molotov->transform()->Find("Bottle")->gameObject()->activeSelf());
        EXPECT_FALSE(molotov->transform()->Find("Fire")->gameObject()->activeSelf());
        // Removed at once, so the next case drops its bottle at the same place without hitting
        // this one.
        Object::DestroyImmediate(molotov);
    }
}

// A person within reach catches fire; a vehicle takes 150 for each of its colliders inside.
TEST_F(ThrowablesTest, AMolotovSetsPeopleOnFireAndDamagesVehiclesPerCollider) {
    GameObject* person = Instantiate(test_support::Characters::Pedestrian(), {2, 0, 0}, {});
    // Two boxes, at x = -2.5 and -1.3, on the other side of the impact point from the person at x
    // = 2.
    game::Health* car = Car({-2.5f, 0, 0}, 2);
    Step(0.02f, 3);
    GameObject* molotov = Molotov({0, 3, 0});
    // The owner is an object that is neither the person nor the car, so neither victim is the
    // thrower.
    molotov->GetComponent<game::MolotovExplosion>()->owner = camera;
    // 60 frames are 1.2 s, enough for the fall of about 0.78 s. The loop stops on the frame of the
    // explosion, so burning and damage must already be in effect then.
    for (int i = 0; i < 60 && !molotov->GetComponent<game::MolotovExplosion>()->Exploded(); ++i)
        Step(0.02f);
    EXPECT_TRUE(person->GetComponent<game::HumanFireManager>()->IsBurning());
    // 150 for each of the two colliders leaves 700 of 1000; damage counted once per vehicle would
    // leave 850.
    EXPECT_FLOAT_EQ(car->GetCurrentHealthNumeric(), 1000.0f - 2 * 150.0f);
}

TEST_F(ThrowablesTest, TheBurnMarkLiesOnTheGroundBelowOrOnAWallBeside) {
    GameObject* fire = Make("Fire");
    auto* burn = fire->AddComponent<game::DecalInstanced>();
    burn->DecalPrefab = Resources::Load<GameObject>("Effects/BurnMark");
    fire->transform()->SetPosition({0, 0.5f, 0});
    burn->Ignition();
    ASSERT_NE(burn->Mark(), nullptr);
    // The fire is 0.5 m above the ground, yet the mark lies on the ground itself with its up axis
    // along the surface normal.
    EXPECT_LT(Vector3::Distance(burn->Mark()->transform()->position(), {0, 0, 0}), 1e-3f);
    EXPECT_LT(Vector3::Distance(burn->Mark()->transform()->up(), Vector3::up), 1e-3f);
    // High above the ground, a wall 0.6 m to the east.
    GameObject* wall = Make("Wall");
    wall->transform()->SetPosition({1.1f, 5, 0});
    // 1 m thick around x = 1.1, so the face towards the fire is at x = 0.6 with its normal
    // pointing left.
    wall->AddComponent<BoxCollider>()->SetSize({1, 10, 10});
    fire->transform()->SetPosition({0, 5, 0});
    Step(0.02f);
    burn->Ignition();
    ASSERT_NE(burn->Mark(), nullptr);
    EXPECT_NEAR(burn->Mark()->transform()->position().x, 0.6f, 1e-3f);
    EXPECT_LT(Vector3::Distance(burn->Mark()->transform()->up(), Vector3::left), 1e-3f);
    EXPECT_NE(burn->Mark()->GetComponent<Decal>(), nullptr);
    // A burn mark fades away after a minute.
    Ref<GameObject> mark = burn->Mark();
    // 236 frames of 0.25 s make 59 s, when the mark must still be there; 8 more make 61 s, past
    // its minute.
    Step(0.25f, 236);
    EXPECT_TRUE(mark);
    Step(0.25f, 8);
    EXPECT_FALSE(mark);
}

TEST_F(ThrowablesTest, ARocketSticksOnlyToWhatCanBePushedWithinEightMetres) {
    GameObject* player = CreatePlayer();
    game::Health* car = Car({6, 0, 5}, 1);
    GameObject* crate = Make("Crate");
    crate->transform()->SetPosition({10, 0.5f, 5});
    crate->AddComponent<BoxCollider>();
    // As far from its ray's start as the car is from its own, so being kinematic, not distance, is
    // what turns the rocket away.
    crate->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Step(0.02f, 3);
    const GameObject* rocketTemplate = Resources::Load<GameObject>("Weapons/Grenades/StickyRocket");
    const auto ray = [](const Vector3& from, const Vector3& to) {
        return Ray(from, (to - from).normalized());
    };
    struct Case {
        const char* what;
        Ray ray;
        bool sticks;
    };
    // The rays to the car and the crate start 6 m from their centres, inside the reach of 8 m. The
    // last ray runs where nothing was placed.
    for (const Case& c : {Case{"the car", ray({6, 0.7f, -1}, {6, 0.7f, 5}), true},
                          Case{"a kinematic crate", ray({10, 0.5f, -1}, {10, 0.5f, 5}), false},
                          Case{"the player himself",
                               ray({0, 1, -3}, player->transform()->position() + Vector3(0, 1, 0)), false},
                          Case{"nothing within 8 m", ray({-10, 0.7f, -1}, {-10, 0.7f, 5}), false}}) {
        SCOPED_TRACE(c.what);
        game::StickyRocket* rocket = game::StickyRocket::TryStickRocket(c.ray, 8.0f, rocketTemplate);
        EXPECT_EQ(rocket != nullptr, c.sticks);
    }
    (void)car;
}

TEST_F(ThrowablesTest, LaunchedRocketsLiftACarAndRagdollAPersonWhoCannotStandUp) {
    // A light car: the rocket's push and lift (3000 N each) outweigh it.
    game::Health* car = Car({0, 0, 5}, 1, 200.0f);
    GameObject* person = Instantiate(test_support::Characters::Pedestrian(), {-4, 0, 5}, {});
    Step(0.02f, 5);
    const GameObject* rocketTemplate = Resources::Load<GameObject>("Weapons/Grenades/StickyRocket");
    game::StickyRocket* onCar =
        game::StickyRocket::TryStickRocket(Ray({0, 0.9f, 0}, Vector3::forward), 8.0f, rocketTemplate);
    game::StickyRocket* onPerson =
        game::StickyRocket::TryStickRocket(Ray({-4, 1.2f, 0}, Vector3::forward), 8.0f, rocketTemplate);
    ASSERT_NE(onCar, nullptr);
    ASSERT_NE(onPerson, nullptr) << "the outer collider leads to the body part behind it";
    // The rocket must hang on a body part rather than on the person's root, so that it goes with
    // that part once the person is a ragdoll.
    EXPECT_TRUE(onPerson->transform()->parent()->CompareTag(game::Tags::RagdollPart));
    Step(0.02f, 25);  // the car settles on its wheels' place
    // Measured after half a second of settling; otherwise the car's own sinking or bouncing would
    // distort the comparison.
    const float carHeight = car->transform()->position().y;
    onCar->Launch();
    onPerson->Launch();
    // 0.4 s of thrust, after which the car must be at least 0.1 m higher and the person down and
    // kept from standing up.
    Step(0.02f, 20);
    EXPECT_GT(car->transform()->position().y, carHeight + 0.1f) << "lifted while it pointed up";
    EXPECT_TRUE(person->GetComponent<game::RagdollHelper>()->Ragdolled());
    EXPECT_TRUE(person->GetComponent<game::RagdollInteractor>()->standUpBlocked);
}

}  // namespace throwablestest
