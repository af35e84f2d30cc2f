/*
 * Walks a player into climbable blocks and checks how a climb starts, moves and ends. Holding W
 * leads onto the wall, D steers along it, and the climb finishes at a roof, a lost edge, a key
 * press, a forbidden zone or an obstacle. The animator's exit blend tells some of these endings
 * apart: 0 for standing up, 1 for a lost wall and 2 for the flip. The tests share one player built
 * in the constructor and add their own blocks after it has settled.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/services/Layers.h"
#include "game/core/services/Tags.h"
#include "game/player/modules/ClimbController.h"
#include "game/player/modules/RopeController.h"
#include "game/player/motor/CharacterModesHandler.h"
#include "game/player/motor/CharacterRotator.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "tests/game/player/PlayerScene.h"

using namespace engine;

namespace playertest {

// The player stands at the origin facing +z, a climbable block ahead.
class ClimbTest : public PlayerScene {
protected:
    ClimbTest() {
        // The tag is registered up front because a test later assigns it to a zone.
        runtime.settings().AddTag(game::Tags::NotClimb);
        player = CreatePlayer();
        body = player->GetComponent<Rigidbody>();
        climb = player->GetComponent<game::ClimbController>();
        facade = player->GetComponent<game::PlayerAnimatorHandler>();
        capsule = player->GetComponent<CapsuleCollider>();
        Step(0.02f, 10);
    }

    GameObject* Block(const std::string& name, const Vector3& centre, const Vector3& size, int layer) {
        GameObject* o = Make(name);
        o->transform()->SetPosition(centre);
        o->AddComponent<BoxCollider>()->SetSize(size);
        o->SetLayer(layer);
        return o;
    }
    // A climbable wall whose face is at z = 1.5, 6 m wide, of the given height, with a flat roof.
    GameObject* Wall(float height) {
        // The centre is at half the height, so the wall stands on y = 0 and its roof is at the
        // given height. A depth of 2 around z = 2.5 puts the face at 1.5.
        return Block("Wall", {0, height / 2, 2.5f}, {6, height, 2}, game::Layers::Climbable);
    }
    // Steps until the condition holds or the time runs out; whether it held.
    template <typename F>
    bool StepUntil(F condition, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            if (condition())
                return true;
            Step(0.02f);
        }
        return condition();
    }
    bool Climbing() { return climb->Running(); }
    Vector3 Position() const { return player->transform()->position(); }

    GameObject* player;
    Rigidbody* body;
    game::ClimbController* climb;
    game::PlayerAnimatorHandler* facade;
    CapsuleCollider* capsule;
};

TEST_F(ClimbTest, WalkingIntoAWallClimbsItAndStandsUpOnTheRoof) {
    Wall(4.0f);
    Press(KeyCode::W);
    ASSERT_TRUE(StepUntil([&] { return Climbing(); }, 3.0f));
    EXPECT_EQ(player->GetComponent<game::CharacterModesHandler>()->GetRunningMode(),
              game::CharacterMode::Climb);
    EXPECT_FALSE(body->useGravity());
    Step(0.02f, 30);
    EXPECT_TRUE(Climbing());
    // The capsule is shortened for the climb and must be back at 1.8 once the player stands on the
    // roof.
    EXPECT_NEAR(capsule->height(), 1.58f, 0.01f);
    EXPECT_TRUE(facade->ClimbMove());
    EXPECT_GT(Position().y, 0.2f);
    EXPECT_GT(Vector3::Dot(player->transform()->forward(), Vector3::forward), 0.98f);  // faces the wall

    ASSERT_TRUE(StepUntil([&] { return !Climbing(); }, 10.0f));
    EXPECT_FLOAT_EQ(facade->ClimbExitBlend(), 0.0f);  // the stand-up exit
    EXPECT_FALSE(facade->FastClimbExit());
    EXPECT_TRUE(body->useGravity());
    Release(KeyCode::W);
    // Climbing has stopped, but the exit still has to carry the body onto the roof; two seconds
    // are allowed for it before the position is read.
    Step(0.02f, 100);
    EXPECT_NEAR(Position().y, 4.0f, 0.1f);
    EXPECT_GT(Position().z, 1.5f);
    EXPECT_GT(player->transform()->up().y, 0.999f);
    EXPECT_NEAR(capsule->height(), 1.8f, 0.01f);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(ClimbTest, TheStickSteersTheHeadAndTheClimbTurnsRoundAnOuterCorner) {
    Block("Pillar", {0, 5, 2.5f}, {2, 10, 2}, game::Layers::Climbable);  // faces at z 1.5 and x +-1
    Press(KeyCode::W);
    ASSERT_TRUE(StepUntil([&] { return Climbing(); }, 3.0f));
    Step(0.02f, 50);
    Release(KeyCode::W);
    Press(KeyCode::D);
    Step(0.02f, 20);
    EXPECT_TRUE(Climbing());
    EXPECT_GT(Vector3::Dot(player->transform()->up(), Vector3::right), 0.9f);  // the head points right
    // The body now lies sideways on the wall, so its centre shows where it is better than the root
    // does.
    Transform* centre = player->transform()->Find("BodyCenter");
    EXPECT_GT(centre->position().x, 0.2f);
    ASSERT_TRUE(StepUntil([&] { return Vector3::Dot(player->transform()->forward(), Vector3::left) > 0.95f; },
                          8.0f));  // round the corner: facing the pillar's +x side
    EXPECT_TRUE(Climbing());
    EXPECT_GT(centre->position().x, 1.0f);
    Step(0.02f, 50);
    EXPECT_TRUE(Climbing());
    EXPECT_GT(centre->position().z, 2.0f);  // moving along the side face
    // The side face is at x = 1, so the body's centre keeps about 0.3 m from the wall after the
    // turn.
    EXPECT_NEAR(centre->position().x, 1.3f, 0.15f);
}

TEST_F(ClimbTest, ClimbingOffTheSideOfAThinPanelLosesTheWallAndLandsUpright) {
    // At 0.1 m deep the panel has no side face to turn onto, unlike the 2 m pillar, so the same
    // steering runs off the edge.
    Block("Panel", {0, 3, 1.55f}, {4, 6, 0.1f}, game::Layers::Climbable);  // face at z = 1.5, edges at x +-2
    Press(KeyCode::W);
    ASSERT_TRUE(StepUntil([&] { return Climbing(); }, 3.0f));
    Step(0.02f, 60);
    Release(KeyCode::W);
    Press(KeyCode::D);
    ASSERT_TRUE(StepUntil([&] { return !Climbing(); }, 10.0f));
    EXPECT_FLOAT_EQ(facade->ClimbExitBlend(), 1.0f);  // the lost-wall exit
    EXPECT_GT(player->transform()->Find("BodyCenter")->position().x, 1.5f);
    Release(KeyCode::D);
    Step(0.02f, 150);
    EXPECT_LT(Position().y, 0.1f);
    EXPECT_GT(player->transform()->up().y, 0.999f);
}

TEST_F(ClimbTest, JumpAndRopePressesLetGoOfTheWall) {
    struct Case {
        KeyCode key;
        bool fastExit;
    };
    // Nothing within the rope's reach: the rope press only lets go of the wall.
    player->GetComponent<game::RopeController>()->maxTargetDistance = 0.0f;
    for (const Case& c : {Case{KeyCode::Space, false}, Case{KeyCode::Q, true}}) {
        // At 10 m the wall is too high for the roof to be reached in the 50 frames of climbing, so
        // the key press is what ends it.
        GameObject* wall = Wall(10.0f);
        Press(KeyCode::W);
        ASSERT_TRUE(StepUntil([&] { return Climbing(); }, 3.0f));
        Step(0.02f, 50);
        Release(KeyCode::W);
        Press(c.key);
        Step(0.02f);
        Release(c.key);
        EXPECT_FALSE(Climbing());
        EXPECT_EQ(facade->FastClimbExit(), c.fastExit);
        EXPECT_TRUE(body->useGravity());
        Step(0.02f, 150);
        EXPECT_FALSE(Climbing());
        EXPECT_LT(Position().y, 0.2f);  // back on the ground
        EXPECT_GT(player->transform()->up().y, 0.999f);
        // The wall is destroyed at once and the player put back at the origin, so the second case
        // does not start with two walls or a moved player.
        Object::DestroyImmediate(wall);
        player->transform()->SetPositionAndRotation(Vector3::zero, Quaternion::identity);
        Step(0.02f, 20);
    }
}

TEST_F(ClimbTest, ANotClimbZoneRefusesTheClimbAndEndsOne) {
    Wall(10.0f);
    GameObject* zone = Block("Zone", {0, 1, 0}, {4, 2, 4}, game::Layers::Default);
    // As a trigger the zone does not block the player. It spans 2 m each way from the origin and
    // so surrounds the player from the start.
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    zone->SetTag(game::Tags::NotClimb);
    Step(0.02f, 2);
    EXPECT_FALSE(climb->Runnable());
    // Run is called although the climb is not runnable, to show that it refuses by itself and does
    // not depend on the caller asking first.
    climb->Run();
    EXPECT_FALSE(Climbing());

    zone->transform()->SetPosition({0, 1, -50});  // leaving the zone
    Press(KeyCode::W);
    ASSERT_TRUE(StepUntil([&] { return Climbing(); }, 3.0f));
    Step(0.02f, 10);
    // Brings the zone to the climbing player, so the ban has to act on a climb in progress and not
    // just at its start.
    zone->transform()->SetPosition(Position());
    Step(0.02f, 3);
    EXPECT_FALSE(Climbing());
}

TEST_F(ClimbTest, AnObstacleAboveTheHeadEndsTheClimb) {
    Wall(10.0f);
    // The underside is at y = 3.0, and the block reaches from z = 0.4 to 1.6, past the wall's face
    // at 1.5, so there is no gap to climb through. The head meets it while the feet are still
    // below 2.
    Block("Overhang", {0, 3.2f, 1.0f}, {6, 0.4f, 1.2f}, game::Layers::Default);  // not climbable
    Press(KeyCode::W);
    ASSERT_TRUE(StepUntil([&] { return Climbing(); }, 3.0f));
    ASSERT_TRUE(StepUntil([&] { return !Climbing(); }, 5.0f));
    EXPECT_LT(Position().y, 2.0f);
    EXPECT_FLOAT_EQ(facade->ClimbExitBlend(), 2.0f);  // no floor ahead: the flip
}

}  // namespace playertest
