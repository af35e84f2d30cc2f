// The gun itself: fire rate, reloading, muzzles in turn, spread, hit-scan damage and impacts, and the
// vehicle weapon switcher.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Time.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/WhoIs.h"
#include "game/player/projectiles/RayShoot.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/weapons/WeaponController.h"
#include "tests/game/player/WeaponTest.h"

using namespace engine;

namespace weapontest {
namespace {

// Checks share one pattern: build a launcher, let time pass with Step, call Shoot, then read ammo,
// callbacks or the bullets in the scene. Hits and bullet ends are read straight after Shoot with
// no Step between, because a bullet resolves its ray within that call and is soon pooled again.
class LauncherTest : public WeaponTest {
protected:
    // Counts the launcher's shots and reloads.
    void Count(game::WeaponLauncher* launcher) {
        launcher->RegisterOnShot(
            game::IWeapon::Callback(launcher, [this] { shotTimes.push_back(Time::time()); }));
        launcher->RegisterOnReload(game::IWeapon::Callback(pool, [this] { ++reloads; }));
    }
    // Every bullet in the scene that has resolved its ray: where it ended.
    std::vector<Vector3> BulletEnds() {
        std::vector<Vector3> ends;
        // The search finds active objects only, so bullets lying in the pool are left out. A test
        // that wants those too has to pass true to FindObjectsOfType itself.
        for (game::RayShoot* ray : engine::FindObjectsOfType<game::RayShoot>())
            ends.push_back(ray->AimPoint);
        return ends;
    }

    std::vector<float> shotTimes;
    int reloads = 0;
};

// With FireRate 0.1 two shots must lie more than 0.2 s apart. The trigger is pulled in each of 40
// frames of 0.05 s, 2 s in all, and the launcher itself has to refuse the early pulls. A shot
// about every fifth frame gives some eight, so the demand for five leaves slack.
TEST_F(LauncherTest, HoldingTheTriggerFiresOnlyAfterTwiceTheFireRate) {
    auto* launcher = MakeLauncher();
    launcher->FireRate = 0.1f;
    // At most 40 rounds can leave in 40 frames, so a magazine of 100 never runs dry and no reload
    // disturbs the ammo count at the end.
    launcher->Ammo = launcher->AmmoMax = 100;
    Count(launcher);
    for (int frame = 0; frame < 40; ++frame) {
        launcher->Shoot();
        Step(0.05f);
    }
    ASSERT_GE(shotTimes.size(), 5u);
    // The small allowance absorbs float error in the summed frame times.
    for (size_t i = 1; i < shotTimes.size(); ++i)
        EXPECT_GT(shotTimes[i] - shotTimes[i - 1], 0.2f - 1e-4f) << "shot " << i;
    EXPECT_EQ(launcher->GetAmmo(), 100 - static_cast<int>(shotTimes.size()));
}

TEST_F(LauncherTest, AnEmptyMagazineReloadsFromTheReserveWhileActive) {
    struct Case {
        int reserve, ammoAfter, reserveAfter, reloads;
    };
    // A reload moves as many rounds as fit or as there are: 25 in reserve fills the magazine of 10
    // and leaves 15, 4 gives all it has, and 0 must not start a reload at all.
    for (const Case& c : {Case{25, 10, 15, 1}, Case{4, 4, 0, 1}, Case{0, 0, 0, 0}}) {
        auto* launcher = MakeLauncher();
        Count(launcher);
        // The counter belongs to the fixture and would carry over from the case before. The shot
        // times need no reset, since no case may fire.
        reloads = 0;
        launcher->AmmoMax = 10;
        launcher->Ammo = 0;
        launcher->AmmoReserve = c.reserve;
        launcher->ReloadTime = 1.0f;
        // One step is enough for the launcher to notice the empty magazine and begin reloading by
        // itself; Shoot is not what triggers it.
        Step(0.25f);
        launcher->Shoot();  // nothing in the magazine: no shot
        EXPECT_EQ(launcher->Reloading(), c.reloads > 0) << c.reserve;
        // Another 1.25 s, which takes the reload past its 1 s.
        Step(0.25f, 5);
        EXPECT_EQ(launcher->GetAmmo(), c.ammoAfter) << c.reserve;
        EXPECT_EQ(launcher->GetAmmoReserve(), c.reserveAfter) << c.reserve;
        EXPECT_EQ(reloads, c.reloads) << c.reserve;
        EXPECT_TRUE(shotTimes.empty());
        Object::DestroyImmediate(launcher->gameObject());
    }
}

TEST_F(LauncherTest, AnInactiveLauncherDoesNotReload) {
    auto* launcher = MakeLauncher();
    launcher->OnActive = false;
    launcher->Ammo = 0;
    // Two seconds with an empty magazine and 20 rounds in reserve: neither number may move while
    // OnActive is false.
    Step(0.25f, 8);
    EXPECT_EQ(launcher->GetAmmo(), 0);
    EXPECT_EQ(launcher->GetAmmoReserve(), 20);
}

TEST_F(LauncherTest, TwoMuzzlesFireInTurn) {
    auto* launcher = MakeLauncher();
    launcher->FireRate = 0.0f;
    for (float x : {-1.0f, 1.0f}) {
        GameObject* muzzle = Make("Muzzle", launcher->gameObject());
        muzzle->transform()->SetLocalPosition({x, 0, 0});
        // The order of this list is the firing order, so the muzzle at x = -1 shoots first and the
        // third shot wraps round to it.
        launcher->MissileOuter.emplace_back(muzzle->transform());
    }
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        // Without this pause the earlier bullet would still be active, and the first one found
        // might not be the one just fired.
        Step(0.25f);  // the last bullet has gone back to the pool
        launcher->Shoot();
        const std::vector<game::RayShoot*> bullets = engine::FindObjectsOfType<game::RayShoot>();
        ASSERT_EQ(bullets.size(), 1u);
        xs.push_back(bullets[0]->transform()->position().x);
    }
    EXPECT_EQ(xs, (std::vector<float>{-1, 1, -1, 1}));
}

TEST_F(LauncherTest, ABulletDamagesWhatItHitsThroughHealthInTheOwnersName) {
    auto* launcher = MakeLauncher();
    GameObject* owner = Make("Shooter");
    launcher->SetOwner(owner);
    game::Health* target = MakeTarget({0, 1, 10});
    std::vector<std::pair<float, GameObject*>> hits;
    target->OnDamage.Add(
        game::Delegate<float, int, GameObject*>(target, [&](float damage, int type, GameObject* by) {
            EXPECT_EQ(type, game::DamageTypes::Shot);
            hits.emplace_back(damage, by);
        }));
    Step(0.25f);
    launcher->Shoot();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FLOAT_EQ(hits[0].first, 20.0f);
    EXPECT_EQ(hits[0].second, owner);
    ASSERT_EQ(BulletEnds().size(), 1u);
    // The target is centred at z = 10 and the ray stops on its near face, half a unit earlier.
    EXPECT_NEAR(BulletEnds()[0].z, 9.5f, 0.01f);
    EXPECT_EQ(launcher->GetAmmo(), 9);
}

TEST_F(LauncherTest, ABulletThatMissesEndsItsRangeAheadAndReturnsToThePool) {
    auto* launcher = MakeLauncher({2, 1, 0});
    launcher->Spread = 0.0f;
    Step(0.25f);
    launcher->Shoot();
    const std::vector<Vector3> ends = BulletEnds();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0].x, 2.0f, 1e-3f);
    // With nothing in the way the end point is set 10000 units straight ahead of the launcher,
    // keeping its x of 2.
    EXPECT_NEAR(ends[0].z, 10000.0f, 1.0f);
    Step(0.25f, 2);  // the bullet's life is short: it is back in the pool
    EXPECT_TRUE(engine::FindObjectsOfType<game::RayShoot>().empty());
    launcher->transform()->SetPosition({-3, 1, 0});
    launcher->Shoot();  // the pooled bullet is used again and resolves again
    // Counting inactive bullets as well still gives one, so the second shot took the pooled bullet
    // and made no new one.
    EXPECT_EQ(engine::FindObjectsOfType<game::RayShoot>(true).size(), 1u);
    ASSERT_EQ(BulletEnds().size(), 1u);
    // An end point left over from the first flight would still have x = 2.
    EXPECT_NEAR(BulletEnds()[0].x, -3.0f, 1e-3f);
}

TEST_F(LauncherTest, SpreadScattersTheBulletsOfOneShot) {
    auto* launcher = MakeLauncher({0, 1, 0}, "Weapons/Bullets/ShotgunBullet");
    launcher->NumBullet = 8;
    launcher->Spread = 6.0f;
    MakeWall({0, 1, 10});
    Step(0.25f);
    launcher->Shoot();
    std::set<std::pair<int, int>> spots;
    for (const Vector3& end : BulletEnds()) {
        EXPECT_NEAR(end.z, 9.5f, 0.01f);
        // Sideways scatter must stay within 0.7 units at the wall.
        EXPECT_LT(std::abs(end.x), 10 * 0.07f);
        // Ends are cut to thousandths of a unit, so equal directions fall into one entry. Pellets
        // that all flew alike would leave a single spot; more than four of eight allows for a few
        // coincidences.
        spots.emplace(static_cast<int>(end.x * 1000), static_cast<int>(end.y * 1000));
    }
    EXPECT_EQ(BulletEnds().size(), 8u);
    EXPECT_GT(spots.size(), 4u);
}

TEST_F(LauncherTest, PooledShotgunPelletsHitABodyTenTimesHarderThanOtherBullets) {
    struct Case {
        const char* bullet;
        float strengthPerDamage;
    };
    for (const Case& c : {Case{"Weapons/Bullets/ShotgunBullet", 10}, Case{"Weapons/Bullets/Bullet", 1}}) {
        auto* launcher = MakeLauncher({0, 1, 0}, c.bullet);
        launcher->Spread = 0.0f;
        game::Health* target = MakeTarget({0, 1, 10});
        auto* ragdoll = target->gameObject()->AddComponent<game::RagdollHelper>();
        Step(0.25f);
        launcher->Shoot();
        const game::RayShoot* pellet = engine::FindObjectsOfType<game::RayShoot>().at(0);
        // The pooled copy does not carry its prefab's exact name, so the tenfold strength has to
        // be granted without relying on the two names being equal.
        EXPECT_NE(pellet->gameObject()->name(), engine::Resources::Load<GameObject>(c.bullet)->name());
        // Strength is compared with the pellet's own Damage, so the check is on the factor, 10 or
        // 1, and holds whatever damage the prefab is set to.
        EXPECT_FLOAT_EQ(ragdoll->PendingHitStrength(), c.strengthPerDamage * pellet->Damage) << c.bullet;
        Object::DestroyImmediate(launcher->gameObject());
        Object::DestroyImmediate(target->gameObject());
        // Gives this case's bullet time to return to the pool; otherwise the next case could pick
        // it up as the first active one.
        Step(0.25f, 2);
    }
}

TEST_F(LauncherTest, ImpactsBySurfaceBloodEvenWithoutImpactParticles) {
    auto* scheme = engine::Resources::Load<game::ProjectileImpactScheme>("Weapons/ImpactScheme");
    ASSERT_NE(scheme, nullptr);
    game::RayShoot* ray = Make("Ray")->AddComponent<game::RayShoot>();
    game::Health* person = MakeTarget({0, 0, 5});
    GameObject* wall = MakeWall({0, 0, 20});
    ray->emitImpactParticles = false;
    // Passes no default prefab, so a null answer means that no impact is to be shown.
    const auto impactOf = [&](GameObject* what) {
        return ray->GetImpactPrefab(
            game::WhoIs::ResolveGameObject(what, game::WhoIs::Masks().BulletImpactResolving()), nullptr,
            scheme);
    };
    // Blood is chosen even with the particles switched off, while the wall gets its concrete
    // impact only once they are on.
    EXPECT_EQ(impactOf(person->gameObject()), scheme->bloodImpactPrefab.get());
    EXPECT_EQ(impactOf(wall), nullptr);
    ray->emitImpactParticles = true;
    EXPECT_EQ(impactOf(wall), scheme->concreteImpactPrefab.get());
    // The wall merely serves as a recognisable non-null default here.
    EXPECT_EQ(ray->GetImpactPrefab({}, wall, nullptr), wall);  // no scheme: the default
}

TEST_F(LauncherTest, IgnoredTagsAreNotDamageChecked) {
    game::WeaponBase* base = Make("Base")->AddComponent<game::WeaponBase>();
    base->IgnoreTag = {game::Tags::Player};
    GameObject* player = Make("P");
    player->SetTag(game::Tags::Player);
    EXPECT_FALSE(base->DoDamageCheck(player));
    EXPECT_TRUE(base->DoDamageCheck(Make("Other")));
}

TEST_F(LauncherTest, TheWeaponControllerSwitchesAndFiresItsCurrentWeapon) {
    GameObject* mount = Make("Mount");
    auto* first = MakeLauncher();
    auto* second = MakeLauncher();
    first->transform()->SetParent(mount->transform());
    second->transform()->SetParent(mount->transform());
    // The mount is off while the controller is added and set up, so its settings are in place when
    // it wakes. The weapon list is expected to be filled right after activation, before any Step.
    mount->SetActive(false);
    auto* controller = mount->AddComponent<game::WeaponController>();
    controller->HandleWeaponActivation = true;
    controller->TargetTag = {"Vehicle"};
    mount->SetActive(true);
    ASSERT_EQ(controller->WeaponLists.size(), 2u);
    Step(0.25f);
    EXPECT_TRUE(first->OnActive);
    EXPECT_FALSE(second->OnActive);
    EXPECT_FALSE(second->gameObject()->activeSelf());
    // The controller hands its target tags down to its weapons, including the one it has switched
    // off.
    EXPECT_EQ(second->TargetTag, std::vector<std::string>{"Vehicle"});
    // Stepping back from index 0 wraps to the last weapon, 1, and stepping forward from there
    // wraps to 0.
    controller->SwitchToPreviousWeapon();
    EXPECT_EQ(controller->CurrentWeapon, 1);
    EXPECT_EQ(controller->GetCurrentWeapon(), second);
    controller->SwitchWeapon();
    EXPECT_EQ(controller->CurrentWeapon, 0);
    // The index passed in decides which gun fires, though CurrentWeapon is 0 at this point.
    controller->LaunchWeapon(1);
    EXPECT_EQ(second->GetAmmo(), 9);
    // Index 5 lies outside the list of two: the lookup must give null and launching must do
    // nothing.
    controller->CurrentWeapon = 5;
    EXPECT_EQ(controller->GetCurrentWeapon(), nullptr);
    controller->LaunchWeapon();  // out of range: nothing
}

}  // namespace
}  // namespace weapontest
