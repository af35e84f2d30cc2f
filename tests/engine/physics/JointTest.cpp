#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

class BreakListener : public MonoBehaviour {
public:
    std::vector<float> forces;
    void OnJointBreak(float force) { forces.push_back(force); }
    static void Describe(TypeBuilder<BreakListener>& t) {
        t.Method("OnJointBreak", &BreakListener::OnJointBreak);
    }
};

class JointTest : public PhysicsTest {};

TEST_F(JointTest, AFixedJointHoldsABodyToTheWorld) {
    GameObject* lamp = Box("Lamp", {0, 5, 0});
    lamp->AddComponent<FixedJoint>();
    ASSERT_NE(lamp->GetComponent<Rigidbody>(), nullptr);  // added with the joint
    Seconds(1);
    ExpectNear(lamp->transform()->position(), {0, 5, 0}, 0.02f);
}

TEST_F(JointTest, AFixedJointCarriesItsConnectedBody) {
    Rigidbody* crane = Body(Box("Crane", {0, 5, 0}));
    crane->SetIsKinematic(true);
    GameObject* load = Box("Load", {0, 3.5f, 0});
    auto* joint = load->AddComponent<FixedJoint>();
    joint->SetConnectedBody(crane);
    Steps(1);
    ExpectNear(joint->connectedAnchor(), {0, -1.5f, 0}, 1e-4f);
    for (int i = 1; i <= 50; ++i) {
        crane->MovePosition({i * 0.05f, 5, 0});
        Steps(1);
    }
    ExpectNear(load->transform()->position(), {2.5f, 3.5f, 0}, 0.05f);
}

TEST_F(JointTest, AJointBetweenKinematicBodiesHoldsOnceOneOfThemIsSimulated) {
    // A ragdoll's limb at rest: both kinematic, then the lower one let go.
    Rigidbody* upper = Body(Box("Upper", {0, 5, 0}));
    upper->SetIsKinematic(true);
    Rigidbody* lower = Body(Box("Lower", {0, 3.5f, 0}));
    lower->SetIsKinematic(true);
    lower->gameObject()->AddComponent<FixedJoint>()->SetConnectedBody(upper);
    Seconds(0.5f);
    lower->SetIsKinematic(false);
    Seconds(1);
    ExpectNear(lower->transform()->position(), {0, 3.5f, 0}, 0.05f);
    // Both kinematic again, then the upper one let go: it hangs on nothing but still holds the lower one.
    lower->SetIsKinematic(true);
    upper->SetIsKinematic(false);
    Seconds(1);
    ExpectNear(upper->transform()->position(), {0, 5, 0}, 0.05f);
}

TEST_F(JointTest, AHingeTurnsAboutItsAxisWithinItsLimits) {
    // A door hanging on a vertical hinge at its left edge, pushed open.
    GameObject* door = Box("Door", {0.5f, 1, 0}, {1, 2, 0.1f});
    auto* hinge = door->AddComponent<HingeJoint>();
    hinge->SetAnchor({-0.5f, 0, 0});
    hinge->SetAxis(Vector3::up);
    hinge->SetUseLimits(true);
    hinge->SetLimits({0.0f, 60.0f, 0.0f});
    Rigidbody* rb = door->GetComponent<Rigidbody>();
    Steps(1);
    rb->AddForceAtPosition({0, 0, -20}, {1, 1, 0}, ForceMode::Impulse);
    Seconds(1.5f);
    // The hinge edge stays put and the door stops at its limit.
    Vector3 edge = door->transform()->TransformPoint({-0.5f, 0, 0});
    ExpectNear(edge, {0, 1, 0}, 0.02f);
    float opened = Vector3::Angle(door->transform()->right(), Vector3::right);
    EXPECT_NEAR(opened, 60.0f, 3.0f);
    EXPECT_NEAR(std::fabs(hinge->angle()), 60.0f, 3.0f);
}

TEST_F(JointTest, ACharacterJointLimitsTheSwing) {
    // A limb hanging from a fixed shoulder, pushed sideways hard: it swings no further than its limit.
    GameObject* arm = Box("Arm", {0, 4, 0}, {0.2f, 1, 0.2f});
    auto* joint = arm->AddComponent<CharacterJoint>();
    joint->SetAnchor({0, 0.5f, 0});
    joint->SetAxis(Vector3::up);
    joint->SetSwingAxis(Vector3::right);
    joint->SetSwing1Limit({30.0f, 0, 0});
    joint->SetSwing2Limit({30.0f, 0, 0});
    Rigidbody* rb = arm->GetComponent<Rigidbody>();
    Steps(1);
    rb->AddForceAtPosition({5, 0, 0}, {0, 3.5f, 0}, ForceMode::VelocityChange);
    float widest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        widest = std::max(widest, Vector3::Angle(arm->transform()->up(), Vector3::up));
    }
    EXPECT_LT(widest, 36.0f);
    EXPECT_GT(widest, 20.0f);
    ExpectNear(arm->transform()->TransformPoint({0, 0.5f, 0}), {0, 4.5f, 0}, 0.03f);
}

TEST_F(JointTest, ASpringPullsTheBodyBack) {
    GameObject* ball = Sphere("Ball", {0, 0, 0});
    auto* spring = ball->AddComponent<SpringJoint>();
    spring->SetSpring(50.0f);
    spring->SetDamper(5.0f);
    Rigidbody* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    Steps(1);
    ball->transform()->SetPosition({2, 0, 0});
    Seconds(3);
    EXPECT_LT(ball->transform()->position().magnitude(), 0.2f);
}

TEST_F(JointTest, AJointBreaksAboveItsBreakForceAndIsRemoved) {
    GameObject* sign = Box("Sign", {0, 5, 0});
    Body(sign, 10);
    auto* listener = sign->AddComponent<BreakListener>();
    auto* joint = sign->AddComponent<FixedJoint>();
    joint->SetBreakForce(50.0f);  // the sign weighs about 98 N
    Steps(2);
    ASSERT_EQ(listener->forces.size(), 1u);
    EXPECT_GT(listener->forces[0], 50.0f);
    Steps(1);  // destroyed at the end of that frame
    EXPECT_EQ(sign->GetComponent<FixedJoint>(), nullptr);
    Seconds(0.5f);
    EXPECT_LT(sign->transform()->position().y, 4.5f);

    // One strong enough holds.
    GameObject* sturdy = Box("Sturdy", {5, 5, 0});
    Body(sturdy, 10);
    sturdy->AddComponent<FixedJoint>()->SetBreakForce(500.0f);
    Seconds(1);
    EXPECT_NE(sturdy->GetComponent<FixedJoint>(), nullptr);
    EXPECT_NEAR(sturdy->transform()->position().y, 5.0f, 0.02f);
}

}  // namespace
}  // namespace physics_test
