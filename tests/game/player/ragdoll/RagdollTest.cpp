/*
 * Knocks a pedestrian down by vehicles, a glider, direct calls and death, and checks how the body
 * goes limp, lies, and gets up again. While animated, the limbs are kinematic and the main body is
 * dynamic; a fall hands the body to physics and switches the animator off. From there the state
 * passes from ragdolled through blendToAnim to animated, and the character still counts as
 * ragdolled until its stand-up is finished. The tests fix this sequence by counting steps against
 * a stand-up time of about two seconds.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/motor/RigidbodyHelper.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/ragdoll/RagdollInteractor.h"
#include "tests/game/player/Fakes.h"
#include "tests/game/player/PlayerScene.h"
#include "tests/support/Characters.h"

using namespace engine;
using game::RagdollState;

namespace playertest {

class RagdollTest : public PlayerScene {
protected:
    // Each call points the fixture's four component pointers at the new character, so after a
    // second call the checks no longer see the first one. They are stale once that character is
    // destroyed.
    GameObject* Pedestrian(const Vector3& at, const Quaternion& rotation = Quaternion::identity) {
        GameObject* npc = Instantiate(test_support::Characters::Pedestrian(), at, rotation);
        ragdoll = npc->GetComponent<game::RagdollHelper>();
        interactor = npc->GetComponent<game::RagdollInteractor>();
        health = npc->GetComponent<game::Health>();
        facade = npc->GetComponent<game::PlayerAnimatorHandler>();
        return npc;
    }
    // A body tagged as a vehicle that slides along +x at the speed (km/h), without gravity.
    Rigidbody* Vehicle(const std::string& tag, float kmh, const Vector3& at) {
        GameObject* car = Make(tag);
        car->SetTag(tag);
        car->transform()->SetPosition(at);
        car->AddComponent<BoxCollider>()->SetSize({1.8f, 1.4f, 4.0f});
        auto* body = car->AddComponent<Rigidbody>();
        body->SetMass(1500);
        body->SetUseGravity(false);
        // Dividing by 3.6 turns km/h into m/s: 50 km/h becomes 13.9 m/s.
        body->SetVelocity({kmh / 3.6f, 0, 0});
        return body;
    }
    float Damage() { return health->maxHealth - health->GetCurrentHealthNumeric(); }

    game::RagdollHelper* ragdoll = nullptr;
    game::RagdollInteractor* interactor = nullptr;
    game::Health* health = nullptr;
    game::PlayerAnimatorHandler* facade = nullptr;
};

TEST_F(RagdollTest, AnAnimatedCharacterHasKinematicLimbsWithCollidersOffAndAPelvisTrigger) {
    Pedestrian({0, 0, 0});
    Step(0.02f, 2);
    ASSERT_EQ(ragdoll->BodyParts().size(), 11u);
    for (const game::BodyPart& part : ragdoll->BodyParts()) {
        EXPECT_TRUE(part.rigidbody->isKinematic()) << part.transform->name();
        // The hips are the one limb whose collider stays on, and only as a trigger, so it pushes
        // nothing while the animation moves it.
        if (part.transform.get() == ragdoll->HipsTransform()) {
            EXPECT_TRUE(part.collider->enabled() && part.collider->isTrigger());
        } else {
            EXPECT_FALSE(part.collider->enabled()) << part.transform->name();
        }
    }
    EXPECT_FALSE(ragdoll->Ragdolled());
    // The streamed message is evaluated only when the check fails, and then the log has at least
    // one entry, so front() is not called on an empty log.
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0) << log.Entries().front().message;
}

// The damage goes up in steps with the speed and depends on the tag: a vehicle does 40 at 21 km/h,
// 60 at 50 and 100 at 70, while a bicycle at 25 does 15. The case at 19 km/h must neither knock
// down nor hurt.
TEST_F(RagdollTest, ACarFasterThanTwentyKmhKnocksAPedestrianDownWithDamageBySpeed) {
    struct Case {
        const char* tag;
        float kmh;
        bool falls;
        float damage;
    };
    for (const Case& c :
         {Case{"Vehicle", 21, true, 40}, Case{"Vehicle", 50, true, 60}, Case{"Vehicle", 70, true, 100},
          Case{"Bicycle", 25, true, 15}, Case{"Vehicle", 19, false, 0}}) {
        GameObject* npc = Pedestrian({0, 0, 0});
        Step(0.02f, 3);
        Rigidbody* car = Vehicle(c.tag, c.kmh, {-3.0f, 0.8f, 0});
        // Two seconds are plenty even for the slowest car: 19 km/h is 5.3 m/s, enough for over 10
        // m when it starts 3 m away. So its case fails to knock down by speed and not for want of
        // time.
        for (int i = 0; i < 100 && !ragdoll->Ragdolled(); ++i)
            Step(0.02f);
        EXPECT_EQ(ragdoll->Ragdolled(), c.falls) << c.tag << " " << c.kmh;
        EXPECT_EQ(Damage(), c.damage) << c.tag << " " << c.kmh;
        if (c.falls) {
            EXPECT_TRUE(ragdoll->VeryRagdolled());
            // A running animator would write its pose over the limbs that physics now moves.
            EXPECT_FALSE(facade->Animator()->enabled());
            // The limbs move off with the car.
            EXPECT_GT(ragdoll->BodyParts()[0].rigidbody->velocity().x, 0.4f * c.kmh / 3.6f);
        }
        // Both go at once, so that the next case does not start with a fallen body and a moving
        // car in the same place.
        Object::DestroyImmediate(npc);
        Object::DestroyImmediate(car->gameObject());
    }
}

// Lays a ragdolled body flat at the height: pitch -90 puts it on its back (the rig's belly axis, the hips'
// forward, points up), +90 on its belly.
void LayDown(game::RagdollHelper* ragdoll, float pitch, float height) {
    Transform* hips = ragdoll->HipsTransform();
    // Only the height and the pitch change; x and z are kept, so the body lies where it fell.
    hips->SetPositionAndRotation({hips->position().x, height, hips->position().z},
                                 Quaternion::Euler(pitch, 0, 0));
}

TEST_F(RagdollTest, AFallenCharacterStandsUpFromTheSideItLiesOn) {
    struct Case {
        float pitch;
        bool back;
    };
    for (const Case& c : {Case{-90, true}, Case{90, false}}) {
        GameObject* npc = Pedestrian({0, 0, 0});
        int raised = 0, done = 0;
        ragdoll->OnRaggdolled.Add({npc, [&](bool) { ++raised; }});
        ragdoll->OnStandUpDone.Add({npc, [&] { ++done; }});
        Step(0.02f);
        ragdoll->SetRagdolled(true);
        ragdoll->SetRagdolled(true);  // once is enough: the second only raises the event
        // The event follows each call, not each change of state, so listeners must cope with
        // hearing of the same fall twice.
        EXPECT_EQ(raised, 2);
        EXPECT_EQ(ragdoll->State(), RagdollState::ragdolled);
        LayDown(ragdoll, c.pitch, 0.25f);
        // Ninety-nine steps are 1.98 s, just under the two-second stand-up time; the two steps
        // further down bring it to 2.02 s and start the blend.
        Step(0.02f, 99);  // lying, the stand-up timer runs
        EXPECT_TRUE(ragdoll->VeryRagdolled());
        // Taken while the body still lies there, because the root is expected to move to this
        // place and the hips themselves move on during the blend.
        const Vector3 hips = ragdoll->HipsTransform()->position();
        EXPECT_LT(hips.y, 0.4f);
        Step(0.02f, 2);
        ASSERT_EQ(ragdoll->State(), RagdollState::blendToAnim) << c.back;
        EXPECT_EQ(
            c.back ? facade->StandUpFromBackState().Running() : facade->StandUpFromBellyState().Running(),
            true)
            << c.back;
        // The root stands under the fallen hips, upright, facing along feet to head (from the back the other
        // way); the head lay towards -z on the back and towards +z on the belly, so both face +z.
        Transform* root = npc->transform();
        EXPECT_NEAR(root->position().x, hips.x, 0.1f);
        EXPECT_NEAR(root->position().z, hips.z, 0.1f);
        EXPECT_NEAR(root->position().y, 0.0f, 0.06f);  // on the ground, settling on its capsule
        EXPECT_EQ(root->up(), Vector3::up);
        EXPECT_GT(Vector3::Dot(root->forward(), Vector3::forward), 0.9f) << c.back;
        // Both hold at once: the stand-up is part of being ragdolled, so code that asks only
        // Ragdolled() still treats the character as down.
        EXPECT_TRUE(ragdoll->Ragdolled() && ragdoll->StandingUp());
        // Blended back into the animated pose: the hips where the stand-up has them, low, on the way up.
        Step(0.02f, 30);
        // The state is animated again after the 0.6 s, but the stand-up clip is still playing.
        // That is why Ragdolled() stays true and the done event has not come yet.
        EXPECT_EQ(ragdoll->State(), RagdollState::animated);
        const float rising = ragdoll->HipsTransform()->position().y - root->position().y;
        EXPECT_GT(rising, 0.05f) << c.back;
        EXPECT_LT(rising, test_support::Characters::HipsHeight - 0.3f) << c.back;
        EXPECT_TRUE(ragdoll->Ragdolled());
        EXPECT_EQ(done, 0);
        // Two more seconds let the stand-up finish, and only then do the flag clear and the done
        // event fire, once.
        Step(0.02f, 100);
        // Standing: the hips over the root at their standing height.
        EXPECT_NEAR(Vector3::Distance(ragdoll->HipsTransform()->position(),
                                      root->position() + Vector3(0, test_support::Characters::HipsHeight, 0)),
                    0.0f, 0.01f);
        EXPECT_FALSE(ragdoll->Ragdolled());
        EXPECT_TRUE(facade->GroundedState().Running());
        EXPECT_EQ(done, 1);
        for (const game::BodyPart& part : ragdoll->BodyParts())
            EXPECT_TRUE(part.rigidbody->isKinematic());
        // The roles are back as they were before the fall: limbs kinematic, main body dynamic.
        EXPECT_FALSE(npc->GetComponent<Rigidbody>()->isKinematic());
        // Destroyed within the same pass of the loop, while the two counters that its event
        // handlers hold by reference still exist.
        Object::DestroyImmediate(npc);
    }
}

// A glide that always reports itself able to crash, which is the condition the pedestrian's
// reaction depends on in the test below.
class CrashingGlide : public FakeGlide {
public:
    bool Crashable() override { return true; }
};

TEST_F(RagdollTest, TheGlidingPlayerKnocksAPedestrianDownAtAnySpeed) {
    GameObject* glider = Make("Glider");
    glider->SetTag(game::Tags::Player);
    glider->AddComponent<CrashingGlide>();
    glider->AddComponent<CapsuleCollider>();
    auto* body = glider->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    glider->transform()->SetPosition({-2, 1, 0});
    // Well under the 20 km/h a vehicle needs, so the fall can't be put down to the speed rule.
    body->SetVelocity({2, 0, 0});  // 7.2 km/h
    Pedestrian({0, 0, 0});
    for (int i = 0; i < 100 && !ragdoll->Ragdolled(); ++i)
        Step(0.02f);
    EXPECT_TRUE(ragdoll->VeryRagdolled());
    EXPECT_EQ(Damage(), 15.0f);
    EXPECT_EQ(health->DeathDamageType(), 0);  // still alive
}

TEST_F(RagdollTest, OverAPitBelowZeroTheRootStandsAtZero) {
    // With the usual ground gone, the only floor is the pit's: a box 1 m high centred at -3.5, so
    // its top is at -3 and the character starts on it.
    Object::DestroyImmediate(ground);
    GameObject* pit = Make("Pit");
    pit->AddComponent<BoxCollider>()->SetSize({50, 1, 50});
    pit->transform()->SetPosition({0, -3.5f, 0});
    GameObject* npc = Pedestrian({0, -3, 0});
    Step(0.02f);
    ragdoll->SetRagdolled(true);
    LayDown(ragdoll, -90, -2.75f);
    // The body lies for 1.2 s, less than the stand-up time, so it is the explicit call below that
    // raises it and not the timer.
    Step(0.02f, 60);
    ragdoll->SetRagdolled(false);
    Step(0.02f);
    // The root goes to height zero although the floor under the body is at -3: the ground height
    // used for standing up does not go below zero.
    EXPECT_NEAR(npc->transform()->position().y, 0.0f, 0.001f);
}

TEST_F(RagdollTest, OnARaisedFloorTheRootStandsOnIt) {
    GameObject* roof = Make("Roof");
    // The box is 2 m high and centred at 4, so its top is at 5, and lying at 5.25 leaves the hips
    // 0.25 above it. Standing up must find this floor and not the ground below.
    roof->AddComponent<BoxCollider>()->SetSize({20, 2, 20});
    roof->transform()->SetPosition({0, 4, 0});
    GameObject* npc = Pedestrian({0, 5, 0});
    Step(0.02f);
    ragdoll->SetRagdolled(true);
    LayDown(ragdoll, -90, 5.25f);
    Step(0.02f, 60);
    ragdoll->SetRagdolled(false);
    Step(0.02f);
    EXPECT_NEAR(npc->transform()->position().y, 5.0f, 0.05f);
}

TEST_F(RagdollTest, StandUpBlockedKeepsTheCharacterDownAndDeathKeepsItLimp) {
    Pedestrian({0, 0, 0});
    Step(0.02f);
    interactor->standUpBlocked = true;
    ragdoll->SetRagdolled(true);
    // Four seconds are twice the normal stand-up time, so only the block can be what keeps the
    // body down.
    Step(0.02f, 200);
    EXPECT_TRUE(ragdoll->VeryRagdolled());
    interactor->standUpBlocked = false;
    Step(0.02f, 110);
    EXPECT_EQ(ragdoll->State(), RagdollState::animated);

    // Gives the stand-up time to finish, so that the kill meets a character on its feet.
    Step(0.02f, 120);
    health->Kill(game::DamageTypes::Punch);
    Step(0.02f);
    EXPECT_TRUE(ragdoll->VeryRagdolled());
    // The same four seconds as before, this time without a block: death alone must stop the
    // stand-up.
    Step(0.02f, 200);
    EXPECT_TRUE(ragdoll->VeryRagdolled());
}

TEST_F(RagdollTest, AStrongHitOnTheLivingThrowsTheBody) {
    Pedestrian({0, 0, 0});
    Step(0.02f);
    // The call both makes the body limp and throws it, with no separate SetRagdolled; the state is
    // checked before any step has run.
    ragdoll->AddForceBodyLife(50);
    EXPECT_TRUE(ragdoll->VeryRagdolled());
    Step(0.02f, 5);
    // The hips end at least 0.1 m above their standing height after only 0.1 s, which a body that
    // simply collapsed could not do.
    EXPECT_GT(ragdoll->HipsTransform()->position().y, test_support::Characters::HipsHeight + 0.1f);
}

TEST_F(RagdollTest, ResetReturnsToTheAnimatedPoseFromAnywhere) {
    GameObject* npc = Pedestrian({0, 0, 0});
    Step(0.02f);
    ragdoll->SetRagdolled(true);
    Step(0.02f, 30);
    // Unlike standing up, the reset has no blend: the state, the main body and the hips are all
    // checked without a step in between.
    ragdoll->ResetStates();
    EXPECT_EQ(ragdoll->State(), RagdollState::animated);
    EXPECT_FALSE(ragdoll->Ragdolled());
    EXPECT_FALSE(npc->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_NEAR(
        Vector3::Distance(ragdoll->HipsTransform()->position(),
                          npc->transform()->position() + Vector3(0, test_support::Characters::HipsHeight, 0)),
        0.0f, 0.001f);
}

TEST_F(RagdollTest, APartWithoutABodyOrColliderIsLeftOutWithAWarning) {
    GameObject* npc = Instantiate(test_support::Characters::Pedestrian());
    npc->SetActive(false);
    Transform* head = npc->transform()->Find("Armature/Hips/Spine/Chest/Head");
    Object::DestroyImmediate(head->GetComponent<Collider>());
    Transform* hand = npc->transform()->Find("Armature/Hips/Spine/Chest/LeftUpperArm/LeftLowerArm/LeftHand");
    hand->gameObject()->SetTag(game::Tags::RagdollPart);
    // The damaged character serves as a template. Its copy is made inactive and wakes only after
    // the changes, so its helper collects the limbs as they now are; being a copy of a copy, it
    // has (Clone) twice in its name.
    GameObject* copy = Instantiate(npc);
    auto* helper = copy->GetComponent<game::RagdollHelper>();
    copy->SetActive(true);
    // The head drops out of the usual eleven for lack of a collider. The hand, newly tagged but
    // without a rigid body, is not added either, which leaves ten.
    EXPECT_EQ(helper->BodyParts().size(), 10u);
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "Ragdoll part 'Pedestrian(Clone)(Clone)/Armature/Hips/Spine/Chest/Head' "
                             "of 'Pedestrian(Clone)(Clone)' has no collider; it is left out of "
                             "the ragdoll."));
    EXPECT_TRUE(
        log.Contains(LogType::Warning,
                     "Ragdoll part 'Pedestrian(Clone)(Clone)/Armature/Hips/Spine/Chest/LeftUpperArm/"
                     "LeftLowerArm/LeftHand' of 'Pedestrian(Clone)(Clone)' has no rigid body; it is left out "
                     "of the ragdoll."));
    // Falls and gets up once with the reduced set; nothing is checked afterwards, the point being
    // that the left-out parts are not needed on either way.
    helper->SetRagdolled(true);
    Step(0.02f, 5);
    helper->SetRagdolled(false);
    Step(0.02f, 5);
}

// Each owner holds its own claim on the kinematic state. Releasing one leaves the body kinematic
// as long as another claim stands, so every owner has to release with the same object it claimed
// with.
TEST_F(RagdollTest, TheMainBodyTurnsDynamicOnlyWhenEveryOwnerReleasedIt) {
    GameObject* npc = Pedestrian({0, 0, 0});
    auto* helper = npc->GetComponent<game::RigidbodyHelper>();
    auto* body = npc->GetComponent<Rigidbody>();
    std::vector<bool> seen;
    helper->OnKinematic.Add({npc, [&](bool k) { seen.push_back(k); }});
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    helper->SetKinematic(true, a);
    helper->SetKinematic(true, b);
    EXPECT_TRUE(body->isKinematic());
    helper->SetKinematic(false, a);
    EXPECT_TRUE(body->isKinematic());
    helper->SetKinematic(false, b);
    EXPECT_FALSE(body->isKinematic());
    // Four calls give two notifications, since the event reports real changes of the body: the
    // second claim and the first release alter nothing.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace playertest
