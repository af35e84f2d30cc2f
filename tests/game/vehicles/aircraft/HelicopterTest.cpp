// The content's helicopter: the climb, the landing rules and the crash: a helicopter whose health runs out
// in the air falls and explodes 5 s later (or at once on a hard hit), killing its pilot, its wreck left
// behind.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/core/health/Health.h"
#include "game/vehicles/aircraft/HelicopterCrashAnimation.h"
#include "game/vehicles/aircraft/HelicopterManager.h"
#include "game/vehicles/drivers/HelicopterDriver.h"
#include "tests/game/vehicles/SeatedVehicleScene.h"

using namespace engine;

namespace vehicletest {
namespace {

// The tests fly a content helicopter with the player as pilot, then land it or kill it in the air
// and watch what remains. Each begins with SetUpHelicopter, which returns once the climb is over,
// so they all start from hovering flight about 12 m up. Flight is steered through the driver on
// the player, while the manager and the crash animation on the helicopter show its state. An
// explosion destroys the helicopter, so afterwards a Ref, the player and the driver may still be
// used, but not the helicopter, manager or crash pointers.
class HelicopterTest : public SeatedVehicleScene {
protected:
    void SetUpHelicopter() {
        helicopter = MakeCar("Helicopter", {0, 0, 8});
        ASSERT_NE(helicopter, nullptr);
        manager = helicopter->GetComponent<game::HelicopterManager>();
        crash = helicopter->GetComponent<game::HelicopterCrashAnimation>();
        ASSERT_TRUE(manager && crash);
        // Set before the driver runs, since the climb takes its target height from here; the last
        // check confirms it to within 0.5 m.
        manager->minY = 12.0f;
        manager->raisingSpeed = 20.0f;
        PlayerAtHandle(helicopter);
        driver = player->GetComponent<game::HelicopterDriver>();
        driver->Run(false, false, false);
        // The start of the climb is awaited first: if Raising() is still false right after Run,
        // waiting only for its end would pass on the ground.
        ASSERT_TRUE(Until([&] { return manager->Raising(); }, 1.0f));
        ASSERT_TRUE(Until([&] { return !manager->Raising(); }, 3.0f));
        ASSERT_NEAR(helicopter->transform()->position().y, 12.0f, 0.5f);
    }

    GameObject* helicopter = nullptr;
    game::HelicopterManager* manager = nullptr;
    game::HelicopterCrashAnimation* crash = nullptr;
    game::HelicopterDriver* driver = nullptr;
};

TEST_F(HelicopterTest, ItLandsOnlyWithGroundInReachAndOnceAtATime) {
    SetUpHelicopter();
    EXPECT_TRUE(driver->CanLand()) << "12 m up, the ground is within 30 m";
    // The height is 12 m, so a reach of 10 m finds no ground and one of 30 m does.
    manager->landDistance = 10.0f;
    EXPECT_FALSE(driver->CanLand());
    driver->Stop();
    EXPECT_FALSE(manager->Landing()) << "refused: nothing within reach below";
    manager->landDistance = 30.0f;
    driver->Stop();
    EXPECT_TRUE(manager->Landing());
    // The ground is still within the 30 m reach, so this refusal comes from the landing in
    // progress.
    EXPECT_FALSE(driver->CanLand()) << "not again while landing";
    EXPECT_TRUE(Until([&] { return !driver->Running(); }, 3.5f));
    EXPECT_EQ(ActivePanel(), game::PanelType::Game);
}

TEST_F(HelicopterTest, TheLookRotorSpinsWhileItIsFlownAndStandsStillOnceLanded) {
    SetUpHelicopter();
    Transform* rotor = helicopter->transform()->Find("Body/Look/Rotor");
    GameObject* blur = helicopter->transform()->Find("Rotor Blur")->gameObject();
    ASSERT_TRUE(rotor && blur);
    Quaternion was = rotor->localRotation();
    Step(kFrame, 3);
    // Angle gives the smallest angle between two rotations, at most 180 degrees, so it shows that
    // the rotor moved but not how many turns it made.
    EXPECT_GT(Quaternion::Angle(was, rotor->localRotation()), 20.0f);
    EXPECT_TRUE(blur->activeSelf());

    driver->Stop();
    ASSERT_TRUE(Until([&] { return !driver->Running(); }, 3.5f));
    Step(kFrame, 2);
    was = rotor->localRotation();
    Step(kFrame, 3);
    EXPECT_EQ(Quaternion::Angle(was, rotor->localRotation()), 0.0f);
    EXPECT_FALSE(blur->activeSelf());
}

TEST_F(HelicopterTest, ADeadHelicopterFallsAndExplodesFiveSecondsLaterKillingItsPilot) {
    SetUpHelicopter();
    manager->minY = 300.0f;  // high enough to fall for the whole delay
    // Free fall covers about 123 m in 5 s, so from 300 m the ground stays out of reach and only
    // the delay can set off the explosion.
    helicopter->transform()->SetPosition({0, 300, 8});
    Step(kFrame);
    Ref<GameObject> alive = helicopter;
    helicopter->GetComponent<game::Health>()->Kill(0);
    Seconds(0.1f);
    EXPECT_TRUE(crash->Running());
    EXPECT_TRUE(helicopter->GetComponent<Rigidbody>()->useGravity());
    EXPECT_FALSE(Hub(helicopter)->handleTrigger->gameObject()->activeSelf()) << "nobody can get in";
    // Together with the 0.1 s above this makes 4.6 s, just short of the delay; the next 0.6 s
    // brings it to 5.2 s, just past it.
    Seconds(4.5f);
    EXPECT_TRUE(alive) << "still falling";
    Seconds(0.6f);
    EXPECT_FALSE(alive) << "exploded after 5 s";
    EXPECT_NE(GameObject::Find("Wreck"), nullptr);
    EXPECT_TRUE(player->GetComponent<game::Health>()->Dead());
    EXPECT_FALSE(driver->Running());
}

TEST_F(HelicopterTest, AHardHitEndsTheFallAtOnce) {
    SetUpHelicopter();
    Ref<GameObject> alive = helicopter;
    // The 4 s limit below is shorter than the 5 s delay, so the test passes only if the impact
    // ends the fall. Free fall from 12 m takes about 1.6 s and ends near 15 m/s.
    helicopter->GetComponent<game::Health>()->Kill(0);
    // 12 m up: it hits the ground within the delay, far harder than 5 m/s of impulse per mass.
    EXPECT_TRUE(Until([&] { return !alive; }, 4.0f));
}

}  // namespace
}  // namespace vehicletest
