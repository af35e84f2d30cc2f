#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

class BodyTest : public PhysicsTest {
protected:
    // A 2 kg sphere floating without gravity or damping, with a round inertia of 2 on every axis.
    Rigidbody* FreeBody() {
        GameObject* o = Sphere("Free", {0, 10, 0});
        Rigidbody* rb = Body(o, 2.0f);
        rb->SetUseGravity(false);
        rb->SetAngularDrag(0.0f);
        rb->SetInertiaTensor({2, 2, 2});
        return rb;
    }
};

TEST_F(BodyTest, AFallingBodyComesToRestOnABoxAndSleeps) {
    Ground();
    GameObject* crate = Box("Crate", {0, 5, 0});
    Rigidbody* rb = Body(crate, 10);
    Seconds(3);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
    EXPECT_LT(rb->velocity().magnitude(), 0.05f);
    Seconds(3);
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
}

struct ModeCase {
    ForceMode mode;
    float linear;   // velocity change of a 2 kg body from a push of 10 in one 20 ms step
    float angular;  // angular velocity change from a torque of 5 with inertia 2
};

TEST_F(BodyTest, EachForceModeChangesTheVelocityByItsAmount) {
    const ModeCase cases[] = {
        {ForceMode::Force, 10.0f / 2 * kStep, 5.0f / 2 * kStep},
        {ForceMode::Acceleration, 10.0f * kStep, 5.0f * kStep},
        {ForceMode::Impulse, 10.0f / 2, 5.0f / 2},
        {ForceMode::VelocityChange, 10.0f, 5.0f},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* rb = FreeBody();
        Steps(1);
        rb->AddForce({10, 0, 0}, c.mode);
        rb->AddTorque({0, 5, 0}, c.mode);
        Steps(1);
        ExpectNear(rb->velocity(), {c.linear, 0, 0}, 1e-4f);
        ExpectNear(rb->angularVelocity(), {0, c.angular, 0}, 1e-4f);
        Object::DestroyImmediate(rb->gameObject());
    }
}

TEST_F(BodyTest, SettingsMadeBeforeTheFirstStepCountForForcesInTheSameFrame) {
    struct Case {
        const char* name;
        ForceMode mode;
        bool freezeX;
        Vector3 expected;  // velocity after the push of (4, 0, 4) on a new 4 kg body
    };
    const Case cases[] = {
        {"impulse", ForceMode::Impulse, false, {1, 0, 1}},
        {"velocity change", ForceMode::VelocityChange, false, {4, 0, 4}},
        {"impulse, x frozen", ForceMode::Impulse, true, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = Sphere("New", {0, 10, 0});
        Rigidbody* rb = o->AddComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetMass(4.0f);
        if (c.freezeX)
            rb->SetConstraints(RigidbodyConstraints::FreezePositionX);
        rb->AddForce({4, 0, 4}, c.mode);
        Steps(1);
        ExpectNear(rb->velocity(), c.expected, 1e-4f);
        Object::DestroyImmediate(o);
    }
}

TEST_F(BodyTest, RelativeForcesTurnWithTheBodyAndForceAtAPositionSpinsIt) {
    Rigidbody* rb = FreeBody();
    rb->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    rb->AddRelativeForce({0, 0, 2}, ForceMode::VelocityChange);   // local forward is world right
    rb->AddRelativeTorque({2, 0, 0}, ForceMode::VelocityChange);  // local right is world back
    Steps(1);
    ExpectNear(rb->velocity(), {2, 0, 0}, 1e-4f);
    ExpectNear(rb->angularVelocity(), {0, 0, -2}, 1e-4f);

    Rigidbody* spun = FreeBody();
    spun->AddForceAtPosition({0, 0, 4}, spun->worldCenterOfMass() + Vector3(1, 0, 0), ForceMode::Impulse);
    Steps(1);
    ExpectNear(spun->velocity(), {0, 0, 2}, 1e-4f);
    // r x F = (1,0,0) x (0,0,4) = (0,-4,0), over the inertia of 2.
    ExpectNear(spun->angularVelocity(), {0, -2, 0}, 1e-4f);
}

TEST_F(BodyTest, DragScalesTheVelocityEachStep) {
    Rigidbody* rb = FreeBody();
    rb->SetDrag(5.0f);
    rb->SetAngularDrag(10.0f);
    rb->SetVelocity({10, 0, 0});
    rb->SetAngularVelocity({0, 4, 0});
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, 10.0f * (1 - 5.0f * kStep), 1e-3f);
    EXPECT_NEAR(rb->angularVelocity().y, 4.0f * (1 - 10.0f * kStep), 1e-3f);
    // Drag beyond one step's worth stops the body.
    rb->SetDrag(100.0f);
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-5f);
}

TEST_F(BodyTest, AngularVelocityIsCappedAtSevenUnlessRaised) {
    Rigidbody* rb = FreeBody();
    EXPECT_FLOAT_EQ(rb->maxAngularVelocity(), 7.0f);
    rb->SetAngularVelocity({100, 0, 0});
    Steps(1);
    EXPECT_NEAR(rb->angularVelocity().magnitude(), 7.0f, 1e-3f);
    rb->AddTorque({0, 0, 1000}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(rb->angularVelocity().magnitude(), 7.0f, 1e-3f);
    rb->SetMaxAngularVelocity(50.0f);
    rb->SetAngularVelocity({40, 0, 0});
    Steps(1);
    EXPECT_NEAR(rb->angularVelocity().magnitude(), 40.0f, 1e-2f);
}

TEST_F(BodyTest, ExplosionForceFallsOffWithDistanceToTheNearestSurface) {
    // Unit spheres whose surfaces are 1, 4 and 7 m from the centre of an explosion of radius 10, and one
    // beyond it.
    const float centres[] = {1.5f, 4.5f, 7.5f, 11.0f};
    std::vector<Rigidbody*> bodies;
    for (float x : centres) {
        GameObject* o = Sphere("S", {x, 0, 0});
        Rigidbody* rb = Body(o, 1.0f);
        rb->SetUseGravity(false);
        bodies.push_back(rb);
    }
    for (Rigidbody* rb : bodies)
        rb->AddExplosionForce(100.0f, Vector3::zero, 10.0f, 0.0f, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(bodies[0]->velocity().x, 100.0f * (1 - 1.0f / 10), 0.01f);
    EXPECT_NEAR(bodies[1]->velocity().x, 100.0f * (1 - 4.0f / 10), 0.01f);
    EXPECT_NEAR(bodies[2]->velocity().x, 100.0f * (1 - 7.0f / 10), 0.01f);
    EXPECT_EQ(bodies[3]->velocity(), Vector3::zero);
    // Radius 0 pushes at full strength at any distance; the upward modifier lifts.
    bodies[3]->AddExplosionForce(10.0f, Vector3::zero, 0.0f, 0.0f, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(bodies[3]->velocity().x, 10.0f, 0.01f);
    GameObject* lifted = Sphere("Lifted", {0, 0, 3});
    Rigidbody* rb = Body(lifted);
    rb->SetUseGravity(false);
    rb->AddExplosionForce(10.0f, Vector3::zero, 10.0f, 2.5f, ForceMode::VelocityChange);
    Steps(1);
    // Nearest point (0,0,2.5), pushed along it from (0,-2.5,0): 45 degrees up, 7.5 strong.
    ExpectNear(rb->velocity(), Vector3(0, 1, 1).normalized() * 7.5f, 0.01f);
}

TEST_F(BodyTest, KinematicBodiesIgnoreForcesAndSwitchAtRunTime) {
    Rigidbody* rb = Body(Box("Lift", {0, 5, 0}));
    rb->SetIsKinematic(true);
    rb->AddForce({0, 100, 0}, ForceMode::VelocityChange);
    Seconds(0.5f);
    ExpectNear(rb->transform()->position(), {0, 5, 0}, 1e-5f);
    rb->SetIsKinematic(false);
    Seconds(0.5f);
    EXPECT_LT(rb->transform()->position().y, 4.0f);
    rb->SetIsKinematic(true);
    float y = rb->transform()->position().y;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(rb->transform()->position().y, y);
}

TEST_F(BodyTest, MovePositionSweepsAKinematicBodyThatPushesWhatItMeets) {
    Ground();
    Rigidbody* pusher = Body(Box("Pusher", {-2, 0.5f, 0}));
    pusher->SetIsKinematic(true);
    Rigidbody* crate = Body(Box("Crate", {0, 0.5f, 0}));
    Seconds(0.5f);
    for (int i = 1; i <= 50; ++i) {
        pusher->MovePosition({-2 + i * 0.04f, 0.5f, 0});
        Steps(1);
        EXPECT_NEAR(pusher->transform()->position().x, -2 + i * 0.04f, 1e-4f);
    }
    EXPECT_GT(crate->transform()->position().x, 0.9f);
}

TEST_F(BodyTest, ConstraintsFreezeWorldAxes) {
    Rigidbody* rb = Body(Box("Pinned", {0, 5, 0}));
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb->AddForce({3, 0, 0}, ForceMode::VelocityChange);
    rb->AddTorque({0, 5, 0}, ForceMode::VelocityChange);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(rb->transform()->position().y, 5.0f);
    EXPECT_GT(rb->transform()->position().x, 1.0f);
    EXPECT_EQ(rb->transform()->rotation(), Quaternion::identity);
    EXPECT_TRUE(rb->freezeRotation());
}

TEST_F(BodyTest, SettingTheTransformTeleportsAndKeepsTheVelocity) {
    Rigidbody* rb = Body(Sphere("Ball", {0, 0, 0}));
    rb->SetUseGravity(false);
    rb->SetVelocity({1, 0, 0});
    Steps(1);
    rb->transform()->SetPosition({100, 0, 0});
    EXPECT_NEAR(rb->position().x, 100.0f, 1e-4f);
    Steps(1);
    EXPECT_NEAR(rb->transform()->position().x, 100.0f + kStep, 1e-4f);
    ExpectNear(rb->velocity(), {1, 0, 0}, 1e-5f);
}

TEST_F(BodyTest, SleepWakeAndPointVelocity) {
    Rigidbody* rb = Body(Sphere("Ball", {0, 5, 0}));
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(rb->transform()->position().y, 5.0f);
    rb->WakeUp();
    Seconds(0.2f);
    EXPECT_LT(rb->transform()->position().y, 5.0f);
    rb->SetUseGravity(false);
    rb->SetVelocity(Vector3::zero);
    rb->SetAngularVelocity({0, 1, 0});
    ExpectNear(rb->GetPointVelocity(rb->worldCenterOfMass() + Vector3(1, 0, 0)), {0, 0, -1}, 1e-5f);
}

TEST_F(BodyTest, TheSameScenePlaysTheSameTwice) {
    auto play = [this]() {
        std::vector<GameObject*> made;
        made.push_back(Ground());
        for (int i = 0; i < 6; ++i) {
            GameObject* o = Box("Crate", {0.3f * i, 1.0f + 1.1f * i, 0.1f * i});
            o->transform()->SetRotation(Quaternion::Euler(10.0f * i, 5.0f * i, 0));
            Body(o);
            made.push_back(o);
        }
        Seconds(2);
        std::vector<Vector3> result;
        for (GameObject* o : made) {
            result.push_back(o->transform()->position());
            Object::DestroyImmediate(o);
        }
        Steps(1);
        return result;
    };
    std::vector<Vector3> first = play();
    std::vector<Vector3> second = play();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].y, second[i].y);
        EXPECT_EQ(first[i].z, second[i].z);
    }
}

TEST_F(BodyTest, GravityIsSettableAndBodiesCanOptOut) {
    Physics::SetGravity({0, 0, -2});
    Rigidbody* rb = Body(Sphere("Ball", {0, 0, 0}));
    Rigidbody* floating = Body(Sphere("Float", {5, 0, 0}));
    floating->SetUseGravity(false);
    Seconds(1);
    EXPECT_NEAR(rb->velocity().z, -2.0f, 0.05f);
    EXPECT_EQ(floating->velocity(), Vector3::zero);
    ExpectNear(Physics::gravity(), {0, 0, -2}, 0);
}

TEST_F(BodyTest, AResizedColliderReshapesItsRestingBody) {
    Ground();
    GameObject* crate = Box("Crate", {0, 0.5f, 0});
    Rigidbody* rb = Body(crate);
    Seconds(1);
    crate->GetComponent<BoxCollider>()->SetSize({2, 2, 2});
    Seconds(1);
    EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.03f);
    crate->transform()->SetLocalScale({2, 2, 2});
    Seconds(1);
    EXPECT_NEAR(crate->transform()->position().y, 2.0f, 0.05f);
    EXPECT_LT(rb->velocity().magnitude(), 0.1f);
}

TEST_F(BodyTest, ContinuousDetectionStopsAFastSmallBodyAtAThinWall) {
    Physics::SetGravity(Vector3::zero);
    Box("Wall", {5, 0, 0}, {0.1f, 4, 4});
    auto shoot = [this](CollisionDetectionMode mode) {
        GameObject* bullet = Sphere("Bullet", {0, 0, 0}, 0.05f);
        Rigidbody* rb = Body(bullet, 0.01f);
        rb->SetCollisionDetectionMode(mode);
        rb->SetVelocity({300, 0, 0});
        Steps(3);
        float x = bullet->transform()->position().x;
        Object::DestroyImmediate(bullet);
        return x;
    };
    EXPECT_GT(shoot(CollisionDetectionMode::Discrete), 6.0f);
    EXPECT_LT(shoot(CollisionDetectionMode::Continuous), 5.0f);
}

TEST_F(BodyTest, ABodyKeptAcrossASceneLoadGoesOnInTheNextScene) {
    GameObject* ball = Sphere("Ball", {0, 5, 0});
    Rigidbody* rb = Body(ball);
    Object::DontDestroyOnLoad(ball);
    Seconds(0.2f);
    runtime.ReplaceActiveScene("Next", 1);
    Ground();
    Seconds(2);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
    EXPECT_LT(rb->velocity().magnitude(), 0.05f);
}

}  // namespace
}  // namespace physics_test
