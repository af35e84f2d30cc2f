#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

class TriggerTest : public PhysicsTest {
protected:
    GameObject* Zone(const std::string& name, const Vector3& position, const Vector3& size = {4, 4, 4}) {
        GameObject* o = Box(name, position, size);
        o->GetComponent<Collider>()->SetIsTrigger(true);
        return o;
    }
};

TEST_F(TriggerTest, ABodyPassingThroughGetsEnterStayEveryStepAndExit) {
    GameObject* zone = Zone("Zone", {0, 0, 0});
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* ball = Sphere("Ball", {-5, 0, 0});
    Rigidbody* rb = Body(ball);
    rb->SetUseGravity(false);
    auto* ballLog = ball->AddComponent<ContactLog>();
    rb->SetVelocity({5, 0, 0});
    Seconds(2.5f);
    EXPECT_EQ(zoneLog->Count("trigger-enter Ball"), 1);
    EXPECT_EQ(zoneLog->Count("trigger-exit Ball"), 1);
    EXPECT_EQ(ballLog->Count("trigger-enter Zone"), 1);
    EXPECT_EQ(ballLog->Count("trigger-exit Zone"), 1);
    // Inside for (4 + 1) m at 5 m/s: about 50 steps of stay.
    EXPECT_NEAR(zoneLog->Count("trigger-stay Ball"), 50, 3);
    EXPECT_EQ(zoneLog->events.front(), "trigger-enter Ball");
    EXPECT_EQ(zoneLog->events.back(), "trigger-exit Ball");
    // A trigger does not collide.
    EXPECT_NEAR(rb->velocity().x, 5.0f, 1e-4f);
}

TEST_F(TriggerTest, ATriggerSwitchedOnOrMovedOverAnExistingOverlapRaisesEnter) {
    GameObject* ball = Sphere("Ball", {0, 0, 0});
    Rigidbody* rb = Body(ball);
    rb->SetIsKinematic(true);
    Seconds(1);  // resting, asleep
    GameObject* zone = Zone("Zone", {0, 0, 0});
    auto* log = zone->AddComponent<ContactLog>();
    zone->GetComponent<Collider>()->SetEnabled(false);
    Steps(2);
    zone->GetComponent<Collider>()->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(log->Count("trigger-enter Ball"), 1);

    // The same for a whole object switched on, and for a trigger moved onto the ball.
    zone->SetActive(false);
    Steps(1);
    zone->SetActive(true);
    Steps(1);
    EXPECT_EQ(log->Count("trigger-enter Ball"), 2);
    zone->transform()->SetPosition({20, 0, 0});
    Steps(2);
    EXPECT_EQ(log->Count("trigger-exit Ball"), 1);
    zone->transform()->SetPosition({0, 0, 0});
    Steps(1);
    EXPECT_EQ(log->Count("trigger-enter Ball"), 3);
}

TEST_F(TriggerTest, TriggersOnBodiesDetectStaticKinematicAndMovingColliders) {
    Box("Wall", {0, 0, 0});
    Rigidbody* parked = Body(Box("Parked", {10, 0, 0}));
    parked->SetIsKinematic(true);
    // A sensor on a kinematic body, carried over both.
    GameObject* sensor = Zone("Sensor", {-10, 0, 0}, {1, 1, 1});
    Rigidbody* carrier = Body(sensor);
    carrier->SetIsKinematic(true);
    auto* log = sensor->AddComponent<ContactLog>();
    for (int i = 1; i <= 100; ++i) {
        carrier->MovePosition({-10 + i * 0.25f, 0, 0});
        Steps(1);
    }
    EXPECT_EQ(log->Count("trigger-enter Wall"), 1);
    EXPECT_EQ(log->Count("trigger-exit Wall"), 1);
    EXPECT_EQ(log->Count("trigger-enter Parked"), 1);
    EXPECT_EQ(log->Count("trigger-exit Parked"), 1);
}

TEST_F(TriggerTest, WithinAStepTriggerCallbacksComeBeforeCollisionCallbacksWhateverWasMadeFirst) {
    for (bool zoneFirst : {false, true}) {
        SCOPED_TRACE(zoneFirst ? "zone made first" : "ground made first");
        GameObject* zone = zoneFirst ? Zone("Zone", {0, 0, 0}) : nullptr;
        GameObject* ground = Ground();
        if (!zoneFirst)
            zone = Zone("Zone", {0, 0, 0});
        GameObject* ball = Sphere("Ball", {0, 0.5f, 0});
        Body(ball);
        auto* log = ball->AddComponent<ContactLog>();
        Steps(1);
        EXPECT_EQ(log->events, (std::vector<std::string>{"trigger-enter Zone", "enter Ground"}));
        log->Clear();
        Steps(1);
        EXPECT_EQ(log->events, (std::vector<std::string>{"trigger-stay Zone", "stay Ground"}));
        for (GameObject* o : {zone, ground, ball})
            Object::DestroyImmediate(o);
    }
}

TEST_F(TriggerTest, ResizingACollidersShapeEveryStepKeepsItsPairs) {
    // A resting ball re-centred and resized each step (as a character's capsule is) and a zone resized
    // around it: stays go on, nothing enters again.
    Ground();
    GameObject* zone = Zone("Zone", {0, 0, 0});
    GameObject* ball = Sphere("Ball", {0, 0.5f, 0});
    Body(ball);
    auto* log = ball->AddComponent<ContactLog>();
    auto* sphere = ball->GetComponent<SphereCollider>();
    auto* box = zone->GetComponent<BoxCollider>();
    Seconds(1);
    log->Clear();
    for (int i = 0; i < 20; ++i) {
        const float r = 0.5f + 0.001f * static_cast<float>(i % 3);
        sphere->SetRadius(r);
        sphere->SetCenter({0, 0.0005f * static_cast<float>(i % 2), 0});
        box->SetSize({4.0f + 0.01f * static_cast<float>(i), 4, 4});
        Steps(1);
    }
    EXPECT_EQ(log->Count("stay Ground"), 20);
    EXPECT_EQ(log->Count("trigger-stay Zone"), 20);
    EXPECT_EQ(log->Count("enter Ground") + log->Count("trigger-enter Zone") + log->Count("exit Ground"), 0);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.01f);
}

TEST_F(TriggerTest, TwoCollidersWithoutABodyRaiseNothing) {
    GameObject* zone = Zone("Zone", {0, 0, 0});
    auto* log = zone->AddComponent<ContactLog>();
    Box("Wall", {0, 0, 0});
    Steps(3);
    EXPECT_TRUE(log->events.empty());
}

TEST_F(TriggerTest, ABodyAsleepInATriggerKeepsItsStayAndDoesNotEnterAgain) {
    Ground();
    GameObject* zone = Zone("Zone", {0, 1, 0});
    auto* log = zone->AddComponent<ContactLog>();
    Rigidbody* rb = Body(Box("Crate", {0, 0.5f, 0}));
    Seconds(4);
    ASSERT_TRUE(rb->IsSleeping());
    log->Clear();
    Steps(10);
    EXPECT_EQ(log->Count("trigger-stay Crate"), 10);
    rb->WakeUp();
    Steps(5);
    EXPECT_EQ(log->Count("trigger-enter Crate"), 0);
    EXPECT_EQ(log->Count("trigger-stay Crate"), 15);
}

TEST_F(TriggerTest, AColliderDisabledOrDestroyedInsideGetsNoExit) {
    GameObject* zone = Zone("Zone", {0, 0, 0});
    auto* log = zone->AddComponent<ContactLog>();
    Rigidbody* a = Body(Sphere("A", {-1, 0, 0}));
    Rigidbody* b = Body(Sphere("B", {1, 0, 0}));
    a->SetIsKinematic(true);
    b->SetIsKinematic(true);
    Steps(2);
    EXPECT_EQ(log->Count("trigger-enter A"), 1);
    EXPECT_EQ(log->Count("trigger-enter B"), 1);
    a->GetComponent<Collider>()->SetEnabled(false);
    Object::Destroy(b->gameObject());
    Steps(3);
    EXPECT_EQ(log->Count("trigger-exit A"), 0);
    EXPECT_EQ(log->Count("trigger-exit B"), 0);
    EXPECT_EQ(log->events.back(), "trigger-stay B");
}

TEST_F(TriggerTest, AChildTriggerOfABodyReportsToTheBodyAndRidesWithIt) {
    GameObject* fighter = GameObject::Create("Fighter");
    Rigidbody* rb = Body(fighter);
    rb->SetUseGravity(false);
    auto* bodyLog = fighter->AddComponent<ContactLog>();
    GameObject* zone = Zone("AttackZone", {0, 0, 0}, {1, 1, 1});
    zone->transform()->SetParent(fighter->transform(), false);
    zone->transform()->SetLocalPosition({0, 0, 1});
    Rigidbody* victim = Body(Sphere("Victim", {5, 0, 1}, 0.3f));
    victim->SetIsKinematic(true);
    Steps(1);
    EXPECT_EQ(zone->GetComponent<Collider>()->attachedRigidbody(), rb);
    EXPECT_EQ(bodyLog->Count("trigger-enter Victim"), 0);
    rb->SetVelocity({5, 0, 0});
    Seconds(1);
    EXPECT_EQ(bodyLog->Count("trigger-enter Victim"), 1);
}

TEST_F(TriggerTest, AColliderTurnedIntoATriggerStopsCollidingAndOverlapsInstead) {
    GameObject* ground = Ground();
    auto* log = ground->AddComponent<ContactLog>();
    GameObject* crate = Box("Crate", {0, 0.5f, 0});
    Body(crate);
    Seconds(0.5f);
    EXPECT_EQ(log->Count("enter Crate"), 1);
    crate->GetComponent<Collider>()->SetIsTrigger(true);
    Steps(1);
    EXPECT_EQ(log->Count("trigger-enter Crate"), 1);
    Seconds(1);
    EXPECT_LT(crate->transform()->position().y, -1.0f);  // it falls through
    EXPECT_EQ(log->Count("trigger-exit Crate"), 1);
    EXPECT_EQ(log->Count("exit Crate"), 0);  // the collision ended with the switch, silently
}

}  // namespace
}  // namespace physics_test
