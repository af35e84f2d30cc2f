/*
 * Fires the player's rope at walls, ground, people and vehicles in a simulated scene and follows
 * each shot to its end. A ray from head height finds the hit, the hit goes straight to the rope's
 * Run, and steps of 0.02 s then move the physics and the animator on. What was hit decides the
 * course: the player is pulled to it and ends in a climb or a roll, or the target is drawn to the
 * player. The waiting loops have a step limit, so a rope that keeps running fails the check after
 * the loop instead of hanging the test. One test leaves the shot out and asks for the crosshair's
 * target instead.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "game/core/health/Health.h"
#include "game/core/services/Layers.h"
#include "game/core/services/Tags.h"
#include "game/player/modules/ClimbController.h"
#include "game/player/modules/RopeController.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/traffic/driving/CarStopper.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/player/PlayerScene.h"

using namespace engine;

namespace playertest {

class RopeTest : public PlayerScene {
protected:
    // The ten steps run the new player for 0.2 s before a test body starts, so no shot is fired in
    // the character's very first frame.
    RopeTest() {
        player = CreatePlayer();
        body = player->GetComponent<Rigidbody>();
        rope = player->GetComponent<game::RopeController>();
        climb = player->GetComponent<game::ClimbController>();
        facade = player->GetComponent<game::PlayerAnimatorHandler>();
        line = player->GetComponentInChildren<LineRenderer>(true);
        Step(0.02f, 10);
    }
    // The box is centred on the object, so the face towards the player lies half the depth nearer
    // than the centre: a centre at z = 41 with a depth of 2 gives a face at z = 40, which is where
    // the shots aim.
    GameObject* Block(const Vector3& centre, const Vector3& size, int layer) {
        GameObject* o = Make("Block");
        o->transform()->SetPosition(centre);
        o->AddComponent<BoxCollider>()->SetSize(size);
        o->SetLayer(layer);
        return o;
    }
    // The rope shot from the head at a point.
    RaycastHit ShootAt(const Vector3& point) {
        // The point gives the direction, not the end of the ray, which reaches 100 m. The hit is
        // therefore the first collider on that line and may lie before or behind the point.
        const Vector3 from = player->transform()->position() + Vector3(0, 1.7f, 0);
        RaycastHit hit;
        // The mask leaves out the player's own layer, since the ray starts inside the character.
        // EXPECT is used because ASSERT needs a function returning void; on a miss the test is
        // marked failed, yet Run still gets the empty hit.
        EXPECT_TRUE(Physics::Raycast(from, point - from, hit, 100.0f, ~(1 << game::Layers::Player),
                                     QueryTriggerInteraction::Ignore));
        rope->Run(hit);
        return hit;
    }
    GameObject* player;
    Rigidbody* body;
    game::RopeController* rope;
    game::ClimbController* climb;
    game::PlayerAnimatorHandler* facade;
    LineRenderer* line;
};

TEST_F(RopeTest, ALongShotAtAClimbableWallFliesThereFastAndHandsOverToTheClimb) {
    Block({0, 6, 21}, {6, 12, 2}, game::Layers::Climbable);  // its face at z = 20
    ShootAt({0, 6, 20});
    EXPECT_TRUE(rope->Running());
    EXPECT_FALSE(body->useGravity());
    // An assertion that stops the test, because the next line dereferences the pointer.
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->enabled());
    Step(0.02f, 12);  // into the rope's animator state
    // At 20 m the pull is above 35 m/s after 0.24 s, where the 4 m shot of the next test is still
    // at exactly 8 m/s, so the distance of the hit sets the pace.
    EXPECT_GT(rope->pullToRopeSpeed, 35.0f);
    EXPECT_GT(player->transform()->position().z, 2.0f);
    for (int i = 0; i < 200 && rope->Running(); ++i)
        Step(0.02f);
    EXPECT_FALSE(rope->Running());
    EXPECT_LT(rope->pullToRopeSpeed, 30.0f);  // slowing towards 8 m/s as it nears
    EXPECT_FALSE(line->enabled());
    EXPECT_TRUE(climb->Running());
    Step(0.02f, 50);
    EXPECT_TRUE(climb->Running());  // held on while the body turns to the wall
    EXPECT_FALSE(rope->FixingRotation());
    EXPECT_GT(Vector3::Dot(player->transform()->forward(), Vector3::forward), 0.95f);
    // The hit was 6 m up. Still being above 3 m a second after the rope ended shows that the climb
    // took over the body's weight and it did not drop back to the ground.
    EXPECT_GT(player->transform()->position().y, 3.0f);
}

TEST_F(RopeTest, ACloseShotStartsSlowAndAFloorOrPlainWallEndsInARoll) {
    Block({0, 2, 5}, {6, 4, 2}, game::Layers::Default);  // face at z = 4, not climbable
    ShootAt({0, 2, 4});
    Step(0.02f, 12);
    EXPECT_FLOAT_EQ(rope->pullToRopeSpeed, 8.0f);
    for (int i = 0; i < 200 && rope->Running(); ++i)
        Step(0.02f);
    EXPECT_FALSE(rope->Running());
    EXPECT_TRUE(facade->Roll());
    EXPECT_FALSE(climb->Running());
    EXPECT_TRUE(body->useGravity());
    // The roll starts when the rope ends, but turning the body upright goes on after that, so
    // three seconds pass before the rotation is checked.
    Step(0.02f, 150);
    EXPECT_FALSE(rope->FixingRotation());
    EXPECT_GT(player->transform()->up().y, 0.999f);  // turned back as it was
    EXPECT_LT(player->transform()->position().y, 0.1f);
}

TEST_F(RopeTest, ASecondRopePressLetsGo) {
    Block({0, 6, 41}, {6, 12, 2}, game::Layers::Climbable);
    ShootAt({0, 6, 40});
    // The wall is 40 m off so that the rope is still in flight after 0.3 s. The assertion below
    // matters: a rope that had already ended by itself would pass the later checks without the key
    // doing anything.
    Step(0.02f, 15);
    ASSERT_TRUE(rope->Running());
    // ShootAt calls Run directly and needs no key, so this press is the test's first and must be
    // taken as letting go, not as a new shot.
    Press(KeyCode::Q);
    Step(0.02f);
    Release(KeyCode::Q);
    EXPECT_FALSE(rope->Running());
    EXPECT_TRUE(body->useGravity());
    EXPECT_FALSE(climb->Running());
}

TEST_F(RopeTest, ARagdolledPlayerDropsTheRopeAtOnce) {
    Block({0, 6, 41}, {6, 12, 2}, game::Layers::Climbable);
    ShootAt({0, 6, 40});
    Step(0.02f, 15);
    ASSERT_TRUE(rope->Running());
    player->GetComponent<game::RagdollHelper>()->SetRagdolled(true);
    // One step is enough here, and the turning back of the body has to be dropped along with the
    // rope, unlike after a landing, where it runs on for a while.
    Step(0.02f);
    EXPECT_FALSE(rope->Running());
    EXPECT_FALSE(rope->FixingRotation());
    EXPECT_TRUE(body->useGravity());
}

TEST_F(RopeTest, APersonIsRagdolledHurtAndDraggedToThePlayer) {
    GameObject* person = Instantiate(test_support::Characters::Pedestrian());
    person->transform()->SetPositionAndRotation({0, 0, 15}, Quaternion::Euler(0, 180, 0));
    Step(0.02f, 10);
    auto* health = person->GetComponent<game::Health>();
    // Read after the settling steps and right before the shot, so the loss of 5 comes from the
    // rope alone and not from the person being placed.
    const float before = health->GetCurrentHealthNumeric();
    ShootAt({0, 1.0f, 15});
    EXPECT_TRUE(rope->Running());
    EXPECT_TRUE(facade->PullRope());
    EXPECT_TRUE(person->GetComponent<game::RagdollHelper>()->Ragdolled());
    EXPECT_FLOAT_EQ(health->GetCurrentHealthNumeric(), before - 5.0f);
    ASSERT_NE(rope->PulledBody(), nullptr);
    for (int i = 0; i < 300 && rope->Running(); ++i)
        Step(0.02f);
    EXPECT_FALSE(rope->Running());
    // Measured at the hips, a bone of the ragdoll, because it is the limp body that is dragged and
    // not necessarily the person's root object.
    const Vector3 hips = person->GetComponent<game::RagdollHelper>()->HipsTransform()->position();
    EXPECT_LT(Vector3::Distance(hips, player->transform()->position()), 4.0f);
    EXPECT_LT(player->transform()->position().z, 0.5f);  // the player stayed where it was
}

// Tanks within 30 m and any vehicle beyond pull the player to them; other vehicles within 30 m are flung
// towards the player.
TEST_F(RopeTest, NearVehiclesAreFlungAndTanksOrFarVehiclesPullThePlayer) {
    struct Case {
        game::VehicleType type;
        float distance;
        bool pullsPlayer;
    };
    for (const Case& c : {Case{game::VehicleType::Car, 12, false}, Case{game::VehicleType::Tank, 12, true},
                          Case{game::VehicleType::Car, 40, true}}) {
        GameObject* vehicle = Make("Vehicle");
        // Put together while inactive, so that the tag, the mass and the vehicle type are set
        // before the object goes live.
        vehicle->SetActive(false);
        vehicle->SetTag(game::Tags::Vehicle);
        vehicle->transform()->SetPosition({0, 1, c.distance});
        vehicle->AddComponent<BoxCollider>()->SetSize({2, 1.5f, 4});
        auto* vehicleBody = vehicle->AddComponent<Rigidbody>();
        vehicleBody->SetMass(1000);
        vehicle->AddComponent<game::VehicleComponents>()->type = c.type;
        vehicle->SetActive(true);
        Step(0.02f);
        // The box is 4 m long, so the ray meets its near face 2 m before the centre: at about 10 m
        // for the first two cases and 38 m for the third, clear of the 30 m limit on both sides.
        ShootAt({0, 1, c.distance});
        EXPECT_EQ(facade->PullToRope(), c.pullsPlayer) << static_cast<int>(c.type) << " " << c.distance;
        EXPECT_EQ(facade->PullRope(), !c.pullsPlayer);
        if (!c.pullsPlayer) {
            // No step lies between the shot and these checks, so the fling has to set the
            // vehicle's speed within Run itself.
            EXPECT_GT(vehicleBody->velocity().y, 3.0f);  // flung up and towards the player
            EXPECT_LT(vehicleBody->velocity().z, -3.0f);
            for (int i = 0; i < 100 && rope->Running(); ++i)
                Step(0.02f);
            EXPECT_FALSE(rope->Running());  // let go after the fling
        }
        // In the cases that pull the player the rope is still attached, so it is stopped before
        // its target is destroyed. For the flung car it has already let go, and Stop is called on
        // a rope at rest.
        rope->Stop();
        Object::DestroyImmediate(vehicle);
        Step(0.02f, 100);
        player->transform()->SetPositionAndRotation(Vector3::zero, Quaternion::identity);
        Step(0.02f, 20);
    }
}

}  // namespace playertest

namespace playertest {

// The rope takes its target from the crosshair: what lies under it, within the rope's reach.
TEST_F(RopeTest, TheRopeAimsAtTheCrosshairsTargetWithinItsReach) {
    camera->transform()->SetPositionAndRotation({0, 1.7f, -5}, Quaternion::identity);
    GameObject* wall = Block({0, 3, 31}, {10, 6, 2}, game::Layers::Climbable);  // 30 m ahead of the player
    rope->maxTargetDistance = 50.0f;
    Step(0.02f, 2);
    RaycastHit target;
    ASSERT_TRUE(rope->TryFindTargetPosition(target));
    EXPECT_EQ(target.collider()->gameObject(), wall);
    EXPECT_NEAR(target.point().z, 30.0f, 0.01f);
    // The wall is 30 m from the player and 35 m from the camera. Limits of 50 and 20 lie outside
    // both distances, so the outcome is the same from whichever the reach is measured.
    rope->maxTargetDistance = 20.0f;
    EXPECT_FALSE(rope->TryFindTargetPosition(target));  // out of reach
    // The reach is put back first, so that the last failure can come from the missing wall alone.
    rope->maxTargetDistance = 50.0f;
    Object::DestroyImmediate(wall);
    Step(0.02f, 2);
    EXPECT_FALSE(rope->TryFindTargetPosition(target));  // nothing under the crosshair
}

// A near car is held still (paralysed) while it is flung to the player.
TEST_F(RopeTest, ANearCarPulledByTheRopeIsParalysed) {
    GameObject* car = Make("Car");
    car->SetActive(false);
    car->SetTag(game::Tags::Vehicle);
    car->transform()->SetPosition({0, 1, 12});
    car->AddComponent<BoxCollider>()->SetSize({2, 1.5f, 4});
    car->AddComponent<Rigidbody>()->SetMass(1000);
    car->AddComponent<game::VehicleComponents>()->type = game::VehicleType::Car;
    // The vehicles of the table test have no CarStopper and are flung all the same, so the rope
    // must treat this component as optional.
    auto* stopper = car->AddComponent<game::CarStopper>();
    car->SetActive(true);
    Step(0.02f);
    ShootAt({0, 1, 12});
    EXPECT_TRUE(facade->PullRope());
    EXPECT_TRUE(stopper->Paralyzed());
}

}  // namespace playertest

namespace playertest {

// A rope shot down at the ground, or at the foot of a wall, pulls the head to that point before the body
// has turned along the rope: the feet stay on or above the ground all the way, and the player ends
// standing on it.
TEST_F(RopeTest, ARopeAtTheGroundOrAWallsFootNeverSinksTheBodyIntoTheGround) {
    struct Case {
        const char* name;
        Vector3 target;
        bool wall;
    };
    for (const Case& c :
         {Case{"the ground ahead", {0, 0, 6}, false}, Case{"a wall's foot", {0, 0.05f, 9}, true},
          Case{"the ground close by", {0, 0, 2.5f}, false}}) {
        GameObject* wall = c.wall ? Block({0, 3, 10}, {6, 6, 2}, game::Layers::Default) : nullptr;
        Step(0.02f);
        ShootAt(c.target);
        ASSERT_TRUE(rope->Running()) << c.name;
        float lowest = 1e9f;
        // The loop goes on while the body is still turning back after the rope has ended, since
        // the feet could dip then too. Each step is sampled, because a short dip would not show in
        // the final height.
        for (int i = 0; i < 300 && (rope->Running() || rope->FixingRotation()); ++i) {
            Step(0.02f);
            lowest = std::min(lowest, player->transform()->position().y);
        }
        Step(0.02f, 100);
        lowest = std::min(lowest, player->transform()->position().y);
        EXPECT_FALSE(rope->Running()) << c.name;
        EXPECT_GT(lowest, -0.05f) << c.name << ": the feet went into the ground";
        EXPECT_NEAR(player->transform()->position().y, 0.0f, 0.1f) << c.name << ": stands on the ground";
        EXPECT_GT(player->transform()->up().y, 0.99f) << c.name;
        if (wall)
            Object::DestroyImmediate(wall);
        // The pull has moved the player, so place, rotation and speed are all reset; otherwise the
        // next case would aim from elsewhere and start with leftover motion.
        player->transform()->SetPositionAndRotation(Vector3::zero, Quaternion::identity);
        body->SetVelocity(Vector3::zero);
        Step(0.02f, 20);
    }
}

}  // namespace playertest
