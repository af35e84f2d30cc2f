#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "game/ai/enemies/EnemyExplosion.h"
#include "game/ai/enemies/EnemyGunRaycast.h"
#include "game/ai/enemies/HelicopterAI.h"
#include "game/ai/enemies/HelicopterAIConfig.h"
#include "game/ai/enemies/HelicopterAim.h"
#include "game/ai/enemies/VirtualPlayer.h"
#include "game/core/health/Health.h"
#include "game/core/services/Layers.h"
#include "game/player/weapons/IWeapon.h"
#include "game/player/weapons/WeaponController.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace aitest {

// A weapon that only counts the shots asked of it.
class CountingWeapon : public MonoBehaviour, public game::IWeapon {
public:
    int shots = 0;

    float Range() const override { return 100.0f; }
    GameObject* GetGameObject() override { return gameObject(); }
    game::GunType GetGunType() const override { return game::GunType::Unknown; }
    bool IsAutomat() const override { return true; }
    void FocusMissileOuterTo(const Vector3&) override {}
    void Shoot() override { ++shots; }
    Transform* GetLeftHandPosition() override { return nullptr; }
    void RegisterOnShot(const Callback&) override {}
    void UnregisterOnShot(const Callback&) override {}
    void RegisterOnReload(const Callback&) override {}
    void UnregisterOnReload(const Callback&) override {}
    int GetAmmo() const override { return 1; }
    void SetAmmo(int) override {}
    void SetAmmoReserve(int) override {}
    int GetAmmoReserve() const override { return 0; }
    int GetAmmoCommonReserve() const override { return 0; }
    std::string GetGunName() const override { return "counter"; }
    bool Shooting() const override { return false; }
    void SetOwner(GameObject*) override {}
};

// A gunship hovering 10 m up at the origin with its gun pivot pointed at the
// player, who stands 20 m away on the player's layer; the middle gun and both
// launchers count their shots.
class GunshipTest : public coretest::GameTest {
protected:
    GunshipTest() {
        player = Make("Player");
        player->SetTag(game::Tags::Player);
        player->SetLayer(game::Layers::Player);
        player->transform()->SetPosition({0, 0, 20});
        player->AddComponent<BoxCollider>();
        health = player->AddComponent<game::Health>();

        gunship = Make("Gunship");
        gunship->transform()->SetPosition({0, 10, 0});
        config = gunship->AddComponent<game::HelicopterAIConfig>();
        config->rocketsPerMinute = 0.0f;
        pivot = Make("Pivot", gunship);
        pivot->AddComponent<game::EnemyGunRaycast>();
        middle = MakeGun("Middle");
        left = MakeGun("Left");
        right = MakeGun("Right");
        ai = gunship->AddComponent<game::HelicopterAI>();
        ai->midlleWeaponController = middle->GetComponentInParent<game::WeaponController>();
        ai->leftWeaponController = left->GetComponentInParent<game::WeaponController>();
        ai->rightWeaponController = right->GetComponentInParent<game::WeaponController>();
        Aim();
    }

    CountingWeapon* MakeGun(const std::string& name) {
        GameObject* mount = Make(name, gunship);
        auto* weapon = Make(name + "Gun", mount)->AddComponent<CountingWeapon>();
        mount->AddComponent<game::WeaponController>();
        return weapon;
    }

    void Aim() { pivot->transform()->LookAt(player->transform()->position()); }

    // Runs frames of dt for `seconds`, counting the frames in which the middle
    // gun fired.
    int FiringFrames(float seconds, float dt = 0.02f) {
        int frames = 0;
        const int n = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < n; ++i) {
            const int before = middle->shots;
            Step(dt);
            frames += middle->shots > before ? 1 : 0;
        }
        return frames;
    }

    GameObject* player = nullptr;
    game::Health* health = nullptr;
    GameObject* gunship = nullptr;
    GameObject* pivot = nullptr;
    game::HelicopterAIConfig* config = nullptr;
    game::HelicopterAI* ai = nullptr;
    CountingWeapon* middle = nullptr;
    CountingWeapon* left = nullptr;
    CountingWeapon* right = nullptr;
};

TEST_F(GunshipTest, TheMiddleGunFiresBurstsOfThreeSecondsWithTwoSecondPauses) {
    // Frame by frame: fire for just over 3 s, rest for 2 s, fire again.
    int firing = 0;
    for (int i = 0; i < 1000 && (Step(0.02f), middle->shots > firing); ++i)
        firing = middle->shots;
    EXPECT_GE(firing, 150);
    EXPECT_LE(firing, 151);
    EXPECT_TRUE(ai->Pausing());
    EXPECT_EQ(ai->ShootDuration(), 0.0f);
    const float pauseStart = Time::time();
    for (int i = 0; i < 1000 && (Step(0.02f), middle->shots == firing); ++i) {
    }
    EXPECT_NEAR(Time::time() - pauseStart, 2.0f, 0.05f);
    EXPECT_FALSE(ai->Pausing());
    EXPECT_GE(FiringFrames(3.0f), 149);  // the next burst
    // The gun was turned to a point a metre above the player.
    const Vector3 toTarget =
        (player->transform()->position() + Vector3::up - middle->transform()->parent()->position())
            .normalized();
    EXPECT_NEAR(Vector3::Dot(middle->transform()->parent()->forward(), toTarget), 1.0f, 1e-4f);
    EXPECT_EQ(left->shots + right->shots, 0);  // no rockets at a rate of 0
}

TEST_F(GunshipTest, ALostAimDrainsTheBurstInsteadOfEndingIt) {
    FiringFrames(1.0f);
    EXPECT_NEAR(ai->ShootDuration(), 1.0f, 0.03f);
    player->transform()->SetPosition({30, 0, 20});  // out of the line of fire
    EXPECT_EQ(FiringFrames(0.5f), 0);
    EXPECT_NEAR(ai->ShootDuration(), 0.5f, 0.03f);
    player->transform()->SetPosition({0, 0, 20});
    // The burst goes on from 0.5 s: 2.5 s more before the pause.
    const int frames = FiringFrames(2.6f);
    EXPECT_GE(frames, 125);
    EXPECT_LE(frames, 126);
    EXPECT_TRUE(ai->Pausing());
    player->transform()->SetPosition({30, 0, 20});
    FiringFrames(5.0f);
    EXPECT_EQ(ai->ShootDuration(), 0.0f);  // drained no lower than 0
}

TEST_F(GunshipTest, RocketPairsFireAtTheirRateWhileTheRayHitsEvenDuringThePause) {
    Random::InitState(7);
    config->rocketsPerMinute = 600.0f;  // one frame in six at 60 frames a second
    for (int i = 0; i < 600; ++i)
        Step(1.0f / 60.0f);
    EXPECT_EQ(left->shots, right->shots);
    EXPECT_GT(left->shots, 70);
    EXPECT_LT(left->shots, 130);

    config->rocketsPerMinute = 1e9f;                 // every frame with a hit
    for (int i = 0; i < 1000 && ai->Pausing(); ++i)  // to the start of the next pause
        Step(1.0f / 60.0f);
    for (int i = 0; i < 1000 && !ai->Pausing(); ++i)
        Step(1.0f / 60.0f);
    const int rockets = left->shots;
    const int bullets = middle->shots;
    Step(1.0f / 60.0f, 30);
    EXPECT_EQ(left->shots, rockets + 30);
    EXPECT_EQ(middle->shots, bullets);  // the middle gun rests

    player->transform()->SetPosition({30, 0, 20});
    Step(1.0f / 60.0f, 30);
    EXPECT_EQ(left->shots, rockets + 30);  // no hit, no rockets
}

// Each block stops the gun ray from hitting a live player, checks that nothing
// fires, and undoes it: the guns fire again.
TEST_F(GunshipTest, NothingFiresWithoutAHitOnALivePlayer) {
    config->rocketsPerMinute = 1e9f;  // rockets every frame with a hit
    auto shots = [this] { return middle->shots + left->shots + right->shots; };
    auto expectSilentThenFiring = [&](const char* label, auto undo) {
        SCOPED_TRACE(label);
        const int before = shots();
        Step(0.02f, 10);
        EXPECT_EQ(shots(), before);
        undo();
        Step(0.02f);
        EXPECT_EQ(shots(), before + 3);
    };

    GameObject* wall = Make("Wall");
    wall->transform()->SetPosition({0, 5, 10});
    wall->AddComponent<BoxCollider>()->SetSize({10, 10, 1});
    expectSilentThenFiring("a building in the way", [&] { Object::DestroyImmediate(wall); });

    config->maxAimDistance = 10.0f;
    expectSilentThenFiring("beyond the gun's reach", [&] { config->maxAimDistance = 300.0f; });

    pivot->transform()->LookAt(Vector3(0, 10, -20));
    expectSilentThenFiring("the ray points away", [&] { Aim(); });

    health->ResetHealth(0.0f);
    expectSilentThenFiring("the player is dead", [&] { health->ResetHealth(1.0f); });
}

TEST_F(GunshipTest, ThePlayersOwnCollidersCountOnAnyCastLayer) {
    player->SetLayer(game::Layers::Default);
    EXPECT_TRUE(pivot->GetComponent<game::EnemyGunRaycast>()->HitPlayer(300.0f));  // by its tag
    GameObject* crate = Make("Crate");
    crate->transform()->SetPosition({0, 0, 40});
    crate->AddComponent<BoxCollider>();
    pivot->transform()->LookAt(Vector3(0, 0, 40));
    EXPECT_FALSE(pivot->GetComponent<game::EnemyGunRaycast>()->HitPlayer(300.0f));
    crate->SetLayer(game::Layers::Player);
    EXPECT_TRUE(pivot->GetComponent<game::EnemyGunRaycast>()->HitPlayer(300.0f));  // by its layer
    crate->SetLayer(2);  // the ignore-raycast layer is not cast against
    EXPECT_FALSE(pivot->GetComponent<game::EnemyGunRaycast>()->HitPlayer(300.0f));
}

TEST_F(GunshipTest, ThePivotAimsAtTheVirtualPlayerWithinItsLimits) {
    GameObject* virtualPlayer = Make("VirtualPlayer", gunship);
    virtualPlayer->AddComponent<game::VirtualPlayer>();
    pivot->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 5));  // its roll is kept
    auto* aim = pivot->AddComponent<game::HelicopterAim>();
    aim->virtualPlayerTransform = virtualPlayer->transform();
    struct Case {
        Vector3 playerAt;
        Vector3 euler;  // expected local angles of the pivot
    };
    const float down20 = Mathf::Atan2(10.0f, 27.47477f) * Mathf::Rad2Deg;  // 20 degrees down
    const Case cases[] = {
        {{0, 0, 27.47477f}, {down20, 0, 5}},  // within the limits: straight at him
        {{0, 0, 0.5f}, {45, 0, 5}},           // right below: 45 degrees down at most
        {{0, 30, 5}, {330, 0, 5}},            // far above: 30 degrees up at most
        {{50, 10, 10}, {0, 30, 5}},           // far to the right
        {{-50, 10, 10}, {0, 330, 5}},         // far to the left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.playerAt.x << ", " << c.playerAt.y << ", " << c.playerAt.z);
        player->transform()->SetPosition(c.playerAt);
        Step();
        EXPECT_NEAR(Vector3::Distance(virtualPlayer->transform()->position(), c.playerAt), 0.0f, 1e-4f);
        const Quaternion expected = Quaternion::Euler(c.euler);
        EXPECT_NEAR(Quaternion::Angle(pivot->transform()->localRotation(), expected), 0.0f, 0.1f);
    }
    // Raised to his chest, so the ray does not graze the ground at his feet.
    virtualPlayer->GetComponent<game::VirtualPlayer>()->aimHeight = 1.0f;
    Step();
    EXPECT_NEAR(Vector3::Distance(virtualPlayer->transform()->position(), Vector3(-50, 11, 10)), 0.0f, 1e-4f);
}

TEST_F(GunshipTest, AnExplodingGunshipLeavesItsBurnedObject) {
    GameObject* burned = Make("Burned", gunship);
    burned->transform()->SetLocalPosition({0, -1, 0});
    burned->SetActive(false);
    auto* explosion = gunship->AddComponent<game::EnemyExplosion>();
    explosion->burnedObject = burned;
    // A raw pointer to a destroyed object must not be read: hold the gunship by a handle.
    const Ref<GameObject> gunshipHandle(gunship);
    gunship->SendMessage("Explode");
    Step();
    EXPECT_FALSE(gunshipHandle);
    ASSERT_TRUE(IsAlive(burned));
    EXPECT_TRUE(burned->activeInHierarchy());
    EXPECT_EQ(burned->transform()->parent(), nullptr);
    EXPECT_EQ(burned->transform()->position(), Vector3(0, 9, 0));
}

}  // namespace aitest
