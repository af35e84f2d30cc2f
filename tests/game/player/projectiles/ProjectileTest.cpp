// Projectiles that fly: the rocket and its explosion, homing, the straight bullet, and the carriers'
// collision rules.
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/player/projectiles/Damage.h"
#include "game/player/projectiles/MoverBullet.h"
#include "game/player/projectiles/MoverMissile.h"
#include "tests/game/player/WeaponTest.h"

using namespace engine;

namespace weapontest {
namespace {

class ProjectileTest : public WeaponTest {
protected:
    // A person of two colliders (the body and a child) whose hits are counted.
    game::Health* MakePerson(const Vector3& position) {
        game::Health* health = MakeTarget(position);
        GameObject* arm = Make("Arm", health->gameObject());
        arm->transform()->SetLocalPosition({0.6f, 0.5f, 0});
        // The arm gives the person a second collider, so damage dealt per collider instead of per
        // person would raise the count by two.
        arm->AddComponent<SphereCollider>()->SetRadius(0.2f);
        health->OnDamage.Add(
            game::Delegate<float, int, GameObject*>(health, [this](float, int, GameObject*) { ++hits; }));
        return health;
    }
    // A flying test body carrying a carrier, at the position facing +z.
    GameObject* MakeProjectile(const Vector3& position) {
        GameObject* o = Make("Projectile");
        o->transform()->SetPosition(position);
        // Without gravity the path depends on the mover alone, and a body with no speed stays
        // where it was put.
        o->AddComponent<Rigidbody>()->SetUseGravity(false);
        o->AddComponent<SphereCollider>()->SetRadius(0.1f);
        return o;
    }

    // Shared by everyone MakePerson creates in a test, so it tells how many hits landed but not on
    // whom.
    int hits = 0;
};

TEST_F(ProjectileTest, ARocketFliesToItsTargetAndItsExplosionHurtsEachPersonOnce) {
    auto* launcher = MakeLauncher({0, 1, 0}, "Weapons/Bullets/Rocket");
    // With no spread the rocket flies straight at the person 15 m ahead; the bystander 3 m to the
    // side can then be hurt only by the blast.
    launcher->Spread = 0.0f;
    GameObject* shooter = Make("Shooter");
    launcher->SetOwner(shooter);
    game::Health* person = MakePerson({0, 1, 15});
    game::Health* bystander = MakePerson({3, 1, 15});
    game::Health* far = MakePerson({30, 1, 15});
    Step(0.25f);
    launcher->Shoot();
    // Stops at the first hit, or after 2 s if the rocket misses. The extra step after the loop
    // lets a second hit on the same person show and the rocket's removal take effect.
    for (int i = 0; i < 100 && hits == 0; ++i)
        Step(0.02f);
    Step(0.02f);
    EXPECT_EQ(hits, 2);  // the two people near the blast, each once though two of their colliders are in it
    EXPECT_LT(person->GetCurrentHealthNumeric(), person->maxHealth);
    EXPECT_LT(bystander->GetCurrentHealthNumeric(), bystander->maxHealth);
    EXPECT_FLOAT_EQ(far->GetCurrentHealthNumeric(), far->maxHealth);
    EXPECT_TRUE(FindObjectsOfType<game::MoverMissile>().empty());  // the rocket has ended
}

TEST_F(ProjectileTest, ARocketExplodesHalfASecondBeforeItsLifeEnds) {
    GameObject* rocket = MakeProjectile({0, 50, 0});
    auto* mover = rocket->AddComponent<game::MoverMissile>();
    mover->LifeTime = 1.0f;
    // Standing still, the rocket cannot touch the person 2 m above it, so the hit can come only
    // from the explosion of radius 5.
    mover->Speed = mover->SpeedMax = 0.0f;
    auto* damage = rocket->AddComponent<game::Damage>();
    damage->Explosive = true;
    damage->ExplosionRadius = 5.0f;
    MakePerson({0, 52, 0});
    // A life of 1.0 s puts the explosion at 0.5 s; the test looks at 0.4 s and again at 0.6 s.
    Step(0.1f, 4);
    EXPECT_EQ(hits, 0);
    Step(0.1f, 2);
    EXPECT_EQ(hits, 1);
}

TEST_F(ProjectileTest, ASeekerLocksOnlyAfterItsFirstUpdatesAndDropsATargetThatLeavesTheCone) {
    GameObject* rocket = MakeProjectile({0, 1, 0});
    auto* mover = rocket->AddComponent<game::MoverMissile>();
    mover->Seeker = true;
    mover->DurationLock = 5;
    mover->Speed = mover->SpeedMax = 0.0f;
    mover->Damping = 0.0f;  // holds its heading
    GameObject* enemy = MakeTarget({2, 1, 20})->gameObject();
    // Five updates, as many as DurationLock, pass without a target; two more are enough for the
    // lock. The enemy is about 6 degrees off the rocket's heading.
    Step(0.02f, 5);
    EXPECT_FALSE(mover->Target);
    Step(0.02f, 2);
    EXPECT_EQ(mover->Target.get(), enemy);
    EXPECT_TRUE(mover->Locked());
    enemy->transform()->SetPosition({0, 1, -20});  // behind it now
    Step(0.02f);
    EXPECT_FALSE(mover->Target);
}

TEST_F(ProjectileTest, AStraightBulletKeepsItsSpeedAlongItsHeading) {
    GameObject* bullet = MakeProjectile({0, 1, 0});
    // The turn of 90 degrees points the bullet's forward along +x, where 25 steps of 0.02 s at 40
    // m/s make 20 m, with no drift in z.
    bullet->transform()->SetEulerAngles({0, 90, 0});
    auto* mover = bullet->AddComponent<game::MoverBullet>();
    mover->Speed = 40.0f;
    mover->SpeedMax = 40.0f;
    Step(0.02f, 25);
    EXPECT_NEAR(bullet->transform()->position().x, 20.0f, 1.0f);
    EXPECT_NEAR(bullet->transform()->position().z, 0.0f, 1e-3f);
}

TEST_F(ProjectileTest, ACarrierDoesNothingToWhatIsTaggedLikeItAndEndsOnOtherHits) {
    GameObject* shot = MakeProjectile({0, 1, 0});
    shot->SetTag(game::Tags::Enemy);
    shot->AddComponent<game::MoverBullet>()->Speed = 20.0f;
    auto* damage = shot->AddComponent<game::Damage>();
    // Inside game::Damage the plain name means the class itself, so the inherited field must be
    // named through DamageBase.
    damage->DamageBase::Damage = 30;
    game::Health* sameTag = MakePerson({0, 1, 3});
    Step(0.02f, 30);
    EXPECT_EQ(hits, 0);
    EXPECT_TRUE(IsAlive(shot));
    // Taken out of the way, so that the one hit counted below belongs to the person at 12 m.
    sameTag->gameObject()->SetActive(false);
    shot->SetTag(game::Tags::Untagged);
    MakePerson({0, 1, 12});
    Step(0.02f, 50);
    EXPECT_EQ(hits, 1);
    // The hit also ends the carrier, whereas the contact with its own tag left it alive.
    EXPECT_TRUE(FindObjectsOfType<game::Damage>().empty());
}

}  // namespace
}  // namespace weapontest
