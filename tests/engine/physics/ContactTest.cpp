#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

class ContactTest : public PhysicsTest {};

TEST_F(ContactTest, EnterStayAndExitArriveInOrderOnBothSides) {
    GameObject* ground = Ground();
    auto* groundLog = ground->AddComponent<ContactLog>();
    GameObject* crate = Box("Crate", {0, 2, 0});
    Rigidbody* rb = Body(crate);
    auto* crateLog = crate->AddComponent<ContactLog>();
    Seconds(2);
    ASSERT_FALSE(crateLog->events.empty());
    EXPECT_EQ(crateLog->events.front(), "enter Ground");
    EXPECT_EQ(crateLog->Count("enter Ground"), 1);
    EXPECT_GT(crateLog->Count("stay Ground"), 10);
    EXPECT_EQ(groundLog->events.front(), "enter Crate");
    EXPECT_EQ(groundLog->Count("enter Crate"), 1);

    // Lifted away: one exit, then nothing.
    rb->SetUseGravity(false);
    crate->transform()->SetPosition({0, 10, 0});
    Steps(3);
    EXPECT_EQ(crateLog->Count("exit Ground"), 1);
    EXPECT_EQ(groundLog->Count("exit Crate"), 1);
    EXPECT_EQ(crateLog->events.back(), "exit Ground");
    size_t seen = crateLog->events.size();
    Steps(3);
    EXPECT_EQ(crateLog->events.size(), seen);
}

TEST_F(ContactTest, ACollisionDescribesTheOtherSide) {
    GameObject* ground = Ground();
    auto* groundLog = ground->AddComponent<ContactLog>();
    GameObject* crate = Box("Crate", {0, 1, 0});
    Rigidbody* rb = Body(crate);
    auto* crateLog = crate->AddComponent<ContactLog>();
    Seconds(1);
    ASSERT_FALSE(crateLog->collisions.empty());
    const Collision& seenByCrate = crateLog->collisions.back();
    EXPECT_EQ(seenByCrate.collider(), ground->GetComponent<Collider>());
    EXPECT_EQ(seenByCrate.rigidbody(), nullptr);
    EXPECT_EQ(seenByCrate.gameObject(), ground);
    EXPECT_EQ(seenByCrate.transform(), ground->transform());
    ASSERT_GT(seenByCrate.contactCount(), 0);
    const ContactPoint contact = seenByCrate.GetContact(0);
    EXPECT_EQ(contact.thisCollider(), crate->GetComponent<Collider>());
    EXPECT_EQ(contact.otherCollider(), ground->GetComponent<Collider>());
    // Normals point from the other side towards this one; the ground pushes the crate up.
    EXPECT_GT(contact.normal().y, 0.99f);
    EXPECT_NEAR(contact.point().y, 0.0f, 0.05f);
    EXPECT_LT(contact.separation(), 0.02f);
    EXPECT_GT(seenByCrate.impulse().y, 0.0f);

    const Collision& seenByGround = groundLog->collisions.back();
    EXPECT_EQ(seenByGround.rigidbody(), rb);
    EXPECT_EQ(seenByGround.gameObject(), crate);
    EXPECT_LT(seenByGround.GetContact(0).normal().y, -0.99f);
    EXPECT_LT(seenByGround.impulse().y, 0.0f);
}

TEST_F(ContactTest, AHeavyBodyStoppedByAWallReportsItsMomentumAsTheImpulse) {
    Physics::SetGravity(Vector3::zero);
    GameObject* wall = Box("Wall", {5, 0, 0}, {1, 10, 10});
    (void)wall;
    GameObject* car = Box("Car", {0, 0, 0}, {2, 1, 1});
    Rigidbody* rb = Body(car, 1000);
    rb->SetAngularDrag(0);
    auto* log = car->AddComponent<ContactLog>();
    rb->SetVelocity({10, 0, 0});
    Seconds(1);
    ASSERT_EQ(log->Count("enter Wall"), 1);
    const Collision& hit = log->collisions.front();
    EXPECT_NEAR(hit.impulse().magnitude(), 10000.0f, 500.0f);
    EXPECT_LT(hit.impulse().x, 0.0f);
    EXPECT_NEAR(hit.relativeVelocity().x, -10.0f, 0.3f);
    EXPECT_LT(rb->velocity().magnitude(), 0.5f);
}

TEST_F(ContactTest, CallbacksReachTheColliderObjectAndItsBodyObject) {
    Ground();
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({0, 2, 0});
    Body(car);
    auto* bodyLog = car->AddComponent<ContactLog>();
    GameObject* wheel = Box("Wheel", Vector3::zero);
    wheel->transform()->SetParent(car->transform(), false);
    wheel->transform()->SetLocalPosition({0, -0.5f, 0});
    auto* wheelLog = wheel->AddComponent<ContactLog>();
    Seconds(1.5f);
    EXPECT_EQ(bodyLog->Count("enter Ground"), 1);
    EXPECT_EQ(wheelLog->Count("enter Ground"), 1);
    ASSERT_FALSE(bodyLog->collisions.empty());
    EXPECT_EQ(bodyLog->collisions.front().GetContact(0).thisCollider(), wheel->GetComponent<Collider>());
}

TEST_F(ContactTest, DisabledScriptsStillHearContacts) {
    Ground();
    GameObject* crate = Box("Crate", {0, 1, 0});
    Body(crate);
    auto* log = crate->AddComponent<ContactLog>();
    log->SetEnabled(false);
    Seconds(1);
    EXPECT_EQ(log->Count("enter Ground"), 1);
}

TEST_F(ContactTest, ADestroyedOrDisabledSideGetsNoFurtherCallbacks) {
    GameObject* ground = Ground();
    auto* groundLog = ground->AddComponent<ContactLog>();
    GameObject* doomed = Box("Doomed", {-3, 1, 0});
    Body(doomed);
    auto* doomedLog = doomed->AddComponent<ContactLog>();
    GameObject* disabled = Box("Disabled", {3, 1, 0});
    Body(disabled);
    // The ground's handler destroys the first crate it meets at once: that crate hears nothing.
    groundLog->onEvent = [&](const std::string& kind, Collider* other) {
        if (kind == "enter" && other && other->gameObject() == doomed)
            Object::DestroyImmediate(doomed);
    };
    Seconds(1);
    EXPECT_EQ(groundLog->Count("enter Doomed"), 1);
    EXPECT_EQ(groundLog->Count("exit Doomed"), 0);
    (void)doomedLog;  // freed with its object
    EXPECT_EQ(groundLog->Count("enter Disabled"), 1);
    disabled->GetComponent<Collider>()->SetEnabled(false);
    groundLog->Clear();
    Seconds(0.5f);
    EXPECT_EQ(groundLog->Count("exit Disabled"), 0);
    EXPECT_EQ(groundLog->Count("stay Disabled"), 0);
    // Enabled again where it rests: a new contact.
    disabled->GetComponent<Collider>()->SetEnabled(true);
    disabled->transform()->SetPosition({3, 0.5f, 0});
    Steps(2);
    EXPECT_EQ(groundLog->Count("enter Disabled"), 1);
}

TEST_F(ContactTest, AHandlerThatDestroysItsOwnSideStopsTheRestOfThatContact) {
    GameObject* ground = Ground();
    auto* groundLog = ground->AddComponent<ContactLog>();
    GameObject* crate = Box("Crate", {0, 1, 0});
    Body(crate);
    auto* first = crate->AddComponent<ContactLog>();
    auto* second = crate->AddComponent<ContactLog>();
    first->onEvent = [&](const std::string& kind, Collider*) {
        if (kind == "enter")
            Object::DestroyImmediate(crate);
    };
    Seconds(1);
    EXPECT_EQ(groundLog->Count("enter Crate"), 1);
    (void)second;
}

TEST_F(ContactTest, ARestingBodyKeepsItsStayWhileAsleepAndDoesNotEnterAgainOnWaking) {
    GameObject* ground = Ground();
    auto* groundLog = ground->AddComponent<ContactLog>();
    GameObject* crate = Box("Crate", {0, 0.5f, 0});
    Rigidbody* rb = Body(crate);
    Seconds(4);
    ASSERT_TRUE(rb->IsSleeping());
    groundLog->Clear();
    Steps(10);
    EXPECT_EQ(groundLog->Count("stay Crate"), 10);
    rb->WakeUp();
    Steps(10);
    EXPECT_EQ(groundLog->Count("enter Crate"), 0);
    EXPECT_EQ(groundLog->Count("exit Crate"), 0);
    EXPECT_EQ(groundLog->Count("stay Crate"), 20);
}

TEST_F(ContactTest, KinematicAndStaticCollidersDoNotCollideWithEachOther) {
    GameObject* ground = Ground();
    auto* log = ground->AddComponent<ContactLog>();
    Rigidbody* lift = Body(Box("Lift", {0, 0.4f, 0}));
    lift->SetIsKinematic(true);
    Seconds(0.5f);
    EXPECT_TRUE(log->events.empty());
    // Once dynamic it touches the ground.
    lift->SetIsKinematic(false);
    Seconds(0.5f);
    EXPECT_EQ(log->Count("enter Lift"), 1);
}

TEST_F(ContactTest, TwoDefaultMaterialsSlideWithTheDefaultFriction) {
    Ground();
    Rigidbody* slider = Body(Box("Slider", {0, 0.5f, 0}));
    Steps(1);
    slider->SetVelocity({4, 0, 0});
    Seconds(0.25f);
    // Kinetic friction 0.6 slows it by 0.6 g.
    EXPECT_NEAR(slider->velocity().x, 4.0f - 0.6f * 9.81f * 0.25f, 0.15f);
}

TEST_F(ContactTest, BouncinessAndFrictionComeFromTheMaterials) {
    GameObject* ground = Ground();
    auto bouncy = std::make_shared<PhysicMaterial>("Bouncy");
    bouncy->SetBounciness(1.0f);
    bouncy->SetBounceCombine(PhysicMaterialCombine::Maximum);
    GameObject* ball = Sphere("Ball", {0, 3, 0});
    ball->GetComponent<Collider>()->SetSharedMaterial(bouncy);
    Rigidbody* rb = Body(ball);
    float highest = 0.0f;
    bool landed = false;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        if (rb->velocity().y > 0.0f)
            landed = true;
        if (landed)
            highest = std::max(highest, ball->transform()->position().y);
    }
    EXPECT_GT(highest, 2.0f);

    // Ice on ice slides on; rubber stops.
    ground->GetComponent<Collider>()->material().SetDynamicFriction(0.0f);
    ground->GetComponent<Collider>()->material().SetFrictionCombine(PhysicMaterialCombine::Minimum);
    Rigidbody* slider = Body(Box("Slider", {5, 0.5f, 0}));
    slider->SetVelocity({3, 0, 0});
    Seconds(0.5f);
    EXPECT_NEAR(slider->velocity().x, 3.0f, 0.1f);
}

}  // namespace
}  // namespace physics_test
