/*
 * Drives a trigger zone through simulated physics steps and checks which Health it picks, how long
 * it keeps it, and when nested zones turn themselves off. The fixture builds the zone once and the
 * tests place tagged spheres inside or outside it. An overlap reaches the zone through the physics
 * step, so results are read after stepping and not straight after moving an object. The last two
 * tests put a stay sensor and a logging tester on the same zone object.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsModule.h"
#include "game/core/health/AttackZone.h"
#include "game/core/health/Health.h"
#include "game/core/world/ColliderTester.h"
#include "game/core/world/TriggerStaySensor.h"
#include "game/player/status/ApplyDamageRedirect.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace coretest {

// A fighter whose trigger zone (a 10 m cube on a kinematic body) stands at the origin, and targets around it.
class AttackZoneTest : public GameTest {
protected:
    AttackZoneTest() {
        Time::SetFixedDeltaTime(0.02f);
        GameObject* fighter = Make("fighter");
        GameObject* zoneObject = Make("zone", fighter);
        auto* box = zoneObject->AddComponent<BoxCollider>();
        // Centred on the origin, the box reaches 5 m along each axis: a target at x = 2 is inside
        // and one at x = 50 is far outside.
        box->SetSize({10, 10, 10});
        box->SetIsTrigger(true);
        zoneObject->AddComponent<Rigidbody>()->SetIsKinematic(true);
        zone = zoneObject->AddComponent<game::AttackZone>();
    }
    game::Health* Target(const std::string& name, const Vector3& position,
                         const std::string& tag = game::Tags::Player) {
        GameObject* o = Make(name);
        o->SetTag(tag);
        o->transform()->SetPosition(position);
        o->AddComponent<SphereCollider>()->SetRadius(0.5f);
        return o->AddComponent<game::Health>();
    }
    void Steps(int n) { Step(0.02f, n); }

    game::AttackZone* zone;
};

TEST_F(AttackZoneTest, PicksTheNearestLivingTargetOnTheGround) {
    game::Health* far = Target("far", {3, 0, 0});
    // On the ground near is 2 m away and far is 3 m. Measured in three dimensions near would be
    // about 3.6 m away, the square root of 13, and far would win.
    game::Health* near = Target("near", {0, 3, 2});  // higher up, but nearer on the ground
    // At 1 m this is the closest object, so it would be chosen if the tag did not matter.
    Target("bystander", {1, 0, 0}, game::Tags::Enemy);
    Steps(3);
    EXPECT_TRUE(zone->IsIn());
    EXPECT_EQ(zone->TargetHealth(), near);

    near->Kill(0);
    // The killed target's sphere is still inside the zone; one step is enough for the choice to
    // move to the next living one.
    Steps(1);
    EXPECT_EQ(zone->TargetHealth(), far);
}

TEST_F(AttackZoneTest, DeadTargetIsNeverChosenAndRedirectsCount) {
    Target("dead", {1, 0, 0})->Kill(0);
    GameObject* body = Make("body");
    auto* bodyHealth = body->AddComponent<game::Health>();
    GameObject* limb = Make("limb");
    limb->SetTag(game::Tags::Player);
    limb->transform()->SetPosition({2, 0, 0});
    limb->AddComponent<SphereCollider>();
    // The limb has the collider and the tag but no Health of its own; the zone must follow
    // targetGO to the body, which has no collider. The dead target at 1 m is nearer than the limb
    // at 2 m and still must not win.
    limb->AddComponent<game::ApplyDamageRedirect>()->targetGO = body;
    Steps(3);
    EXPECT_EQ(zone->TargetHealth(), bodyHealth);
}

TEST_F(AttackZoneTest, LatchOutlivesTheOverlapByOneStep) {
    game::Health* target = Target("target", {2, 0, 0});
    Steps(3);
    ASSERT_EQ(zone->TargetHealth(), target);
    target->transform()->SetPosition({50, 0, 0});
    Steps(1);  // this step's simulation no longer reports the overlap
    EXPECT_TRUE(zone->IsIn());
    Steps(1);
    EXPECT_FALSE(zone->IsIn());
    EXPECT_EQ(zone->TargetHealth(), nullptr);
}

TEST_F(AttackZoneTest, NestedZonesSwitchThemselvesOffAfterThreeSeconds) {
    GameObject* root = Make("npc");
    // The zone's parent is "spine", itself a child of "npc", so there is one level between the
    // zone and its root.
    GameObject* deep = Make("zone", Make("spine", root));
    deep->AddComponent<game::AttackZone>();
    // 11 steps of 0.25 s make 2.75 s, just before the limit; the 3 further steps below reach 3.5
    // s.
    Step(0.25f, 11);
    EXPECT_TRUE(deep->activeSelf());
    EXPECT_TRUE(zone->gameObject()->activeSelf());
    Step(0.25f, 3);
    EXPECT_FALSE(deep->activeSelf());
    EXPECT_TRUE(zone->gameObject()->activeSelf());  // directly under its character's root
}

TEST_F(AttackZoneTest, TriggerStaySensorReachesEverySubscriberEachStep) {
    auto* sensor = zone->gameObject()->AddComponent<game::TriggerStaySensor>();
    Target("target", {2, 0, 0});
    Steps(2);  // nobody listens
    int first = 0, second = 0;
    sensor->_OnTriggerStay.Add({this, [&](Collider*) { ++first; }});
    // The address of second serves only as an owner different from the fixture, so the two entries
    // belong to different owners.
    sensor->_OnTriggerStay.Add({&second, [&](Collider*) { ++second; }});
    Steps(3);
    // The overlap already exists after the two steps above, so each of the three further steps
    // raises the event exactly once per subscriber.
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 3);
}

TEST_F(AttackZoneTest, ColliderTesterLogsEnterAndStay) {
    zone->gameObject()->AddComponent<game::ColliderTester>();
    Target("ball", {2, 0, 0});
    Steps(2);
    EXPECT_EQ(log.Count(LogType::Log, "Enter ball"), 1);
    EXPECT_GE(log.Count(LogType::Log, "Stay ball"), 1);
}

}  // namespace coretest
