// Bodies, colliders and joints from data: a template sets their fields, an instance simulates with them.
#include <gtest/gtest.h>

#include "engine/data/Data.h"
#include "engine/physics/PhysicsModule.h"
#include "tests/support/ContentTest.h"

using namespace engine;

namespace {

class PhysicsDataTest : public test_support::ContentTest {
protected:
    PhysicsDataTest() { RegisterPhysicsTypes(); }
};

TEST_F(PhysicsDataTest, ATemplateSetsBodiesCollidersAndJoints) {
    Write("Templates/Gate.json", R"({"root": {"name": "Gate", "components": [
        {"type": "engine::Rigidbody", "fields": {"mass": 2, "drag": 0.5, "angularDrag": 0.1, "useGravity": false,
         "isKinematic": true, "constraints": "FreezeRotation", "collisionDetectionMode": "Continuous",
         "maxAngularVelocity": 20}},
        {"type": "engine::BoxCollider", "enabled": false, "fields": {"center": [0, 1, 0], "size": [2, 2, 0.2],
         "isTrigger": true}},
        {"type": "engine::CapsuleCollider", "fields": {"radius": 0.25, "height": 3, "direction": 2}}],
      "children": [
        {"name": "Wing", "transform": {"position": [1, 0, 0]}, "components": [
            {"type": "engine::Rigidbody", "fields": {"useGravity": false}},
            {"type": "engine::SphereCollider", "fields": {"center": [0, 0.5, 0], "radius": 0.3}},
            {"type": "engine::HingeJoint", "fields": {"connectedBody": {"path": "Gate"}, "anchor": [-1, 0, 0],
             "axis": [0, 1, 0], "autoConfigureConnectedAnchor": false, "connectedAnchor": [0, 0, 0],
             "breakForce": 500, "breakTorque": "Infinity", "enableCollision": true,
             "useLimits": true, "limits": {"min": -90, "max": 90}, "useMotor": true,
             "motor": {"targetVelocity": 45, "force": 10}}},
            {"type": "engine::SpringJoint", "fields": {"spring": 50, "damper": 1}},
            {"type": "engine::CharacterJoint", "fields": {"swingAxis": [1, 0, 0],
             "lowTwistLimit": {"limit": -10}, "swing1Limit": {"limit": 30, "bounciness": 0.5}}}]},
        {"name": "Ground", "components": [{"type": "engine::MeshCollider", "fields": {
            "vertices": [[0, 0, 0], [0, 0, 1], [1, 0, 0]], "triangles": [0, 1, 2]}}]}]}})");
    GameObject* source = library.LoadTemplate("Gate");
    ASSERT_NE(source, nullptr) << Errors();
    GameObject* gate = Instantiate(source);
    GameObject* wing = gate->transform()->Find("Wing")->gameObject();
    Step(0.02f, 5);

    auto* body = gate->GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(body->mass(), 2.0f);
    EXPECT_FLOAT_EQ(body->drag(), 0.5f);
    EXPECT_FLOAT_EQ(body->angularDrag(), 0.1f);
    EXPECT_FALSE(body->useGravity());
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(body->collisionDetectionMode(), CollisionDetectionMode::Continuous);
    EXPECT_FLOAT_EQ(body->maxAngularVelocity(), 20.0f);
    auto* box = gate->GetComponent<BoxCollider>();
    EXPECT_FALSE(box->enabled());
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->center(), Vector3(0, 1, 0));
    EXPECT_EQ(box->size(), Vector3(2, 2, 0.2f));
    auto* capsule = gate->GetComponent<CapsuleCollider>();
    EXPECT_FLOAT_EQ(capsule->radius(), 0.25f);
    EXPECT_FLOAT_EQ(capsule->height(), 3.0f);
    EXPECT_EQ(capsule->direction(), 2);

    EXPECT_FLOAT_EQ(wing->GetComponent<SphereCollider>()->radius(), 0.3f);
    auto* hinge = wing->GetComponent<HingeJoint>();
    EXPECT_EQ(hinge->connectedBody(), body);  // the instance's own body
    EXPECT_EQ(hinge->anchor(), Vector3(-1, 0, 0));
    EXPECT_EQ(hinge->axis(), Vector3(0, 1, 0));
    EXPECT_FALSE(hinge->autoConfigureConnectedAnchor());
    EXPECT_FLOAT_EQ(hinge->breakForce(), 500.0f);
    EXPECT_EQ(hinge->breakTorque(), Mathf::Infinity);
    EXPECT_TRUE(hinge->enableCollision());
    EXPECT_TRUE(hinge->useLimits());
    EXPECT_FLOAT_EQ(hinge->limits().min, -90.0f);
    EXPECT_FLOAT_EQ(hinge->limits().max, 90.0f);
    EXPECT_TRUE(hinge->useMotor());
    EXPECT_FLOAT_EQ(hinge->motor().targetVelocity, 45.0f);
    EXPECT_FLOAT_EQ(hinge->motor().force, 10.0f);
    auto* spring = wing->GetComponent<SpringJoint>();
    EXPECT_FLOAT_EQ(spring->spring(), 50.0f);
    EXPECT_FLOAT_EQ(spring->damper(), 1.0f);
    auto* character = wing->GetComponent<CharacterJoint>();
    EXPECT_EQ(character->swingAxis(), Vector3(1, 0, 0));
    EXPECT_FLOAT_EQ(character->lowTwistLimit().limit, -10.0f);
    EXPECT_FLOAT_EQ(character->highTwistLimit().limit, 70.0f);  // left out: the default
    EXPECT_FLOAT_EQ(character->swing1Limit().bounciness, 0.5f);
    auto* ground = gate->transform()->Find("Ground")->gameObject()->GetComponent<MeshCollider>();
    EXPECT_EQ(ground->triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ground->vertices().size(), 3u);

    // Without gravity and held by the kinematic gate the wing stays where it was put.
    EXPECT_NEAR(wing->transform()->position().y, 0.0f, 1e-3f);
    EXPECT_EQ(log.Count(LogType::Error), 0) << Errors();
}

// A physic material is an asset file: the colliders naming it share it, and its friction counts. On a
// ground of no friction (the minimum wins) a pushed box slides on; on the default it comes to rest.
TEST_F(PhysicsDataTest, ColliderMaterialsAreSharedAssets) {
    Write("Resources/Physics/Ice.json", R"({"type": "engine::PhysicMaterial", "fields": {
        "dynamicFriction": 0, "staticFriction": 0, "bounciness": 0.25, "frictionCombine": "Minimum"}})");
    Write("Templates/Puck.json", R"({"root": {"name": "Puck", "components": [
        {"type": "engine::Rigidbody", "fields": {"mass": 5, "constraints": "FreezeRotation"}},
        {"type": "engine::BoxCollider", "fields": {"material": {"asset": "Physics/Ice"}}}]}})");
    GameObject* source = library.LoadTemplate("Puck");
    ASSERT_NE(source, nullptr) << Errors();
    GameObject* icy = Instantiate(source, Vector3(0, 0.5f, 0), Quaternion::identity);
    GameObject* other = Instantiate(source, Vector3(0, 0.5f, 5), Quaternion::identity);
    const auto& material = icy->GetComponent<BoxCollider>()->sharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material, other->GetComponent<BoxCollider>()->sharedMaterial());
    EXPECT_EQ(material->name(), "Ice");
    EXPECT_FLOAT_EQ(material->dynamicFriction(), 0.0f);
    EXPECT_FLOAT_EQ(material->bounciness(), 0.25f);
    EXPECT_EQ(material->frictionCombine(), PhysicMaterialCombine::Minimum);
    other->GetComponent<BoxCollider>()->SetSharedMaterial(nullptr);

    GameObject* ground = Make("Ground");
    auto* floor = ground->AddComponent<BoxCollider>();
    floor->SetSize({100, 1, 100});
    floor->SetCenter({0, -0.5f, 0});
    Step(0.02f, 25);  // settled
    for (GameObject* puck : {icy, other})
        puck->GetComponent<Rigidbody>()->SetVelocity({3, 0, 0});
    Step(0.02f, 100);
    EXPECT_NEAR(icy->GetComponent<Rigidbody>()->velocity().x, 3.0f, 0.1f);
    EXPECT_LT(other->GetComponent<Rigidbody>()->velocity().x, 0.1f);
}

TEST_F(PhysicsDataTest, AWrongValueFailsTheTemplate) {
    Write("Templates/Bad.json", R"({"root": {"name": "Gate", "components": [
        {"type": "engine::Rigidbody", "fields": {"mass": "heavy", "collisionDetectionMode": "Sometimes"}},
        {"type": "engine::HingeJoint", "fields": {"limits": {"min": true}}}]}})");
    EXPECT_EQ(library.LoadTemplate("Bad"), nullptr);
    EXPECT_TRUE(
        Logged("Templates/Bad.json: object 'Gate', component engine::Rigidbody, field 'mass': expected a "
               "number, found a string"))
        << Errors();
    EXPECT_TRUE(Logged(
        "field 'collisionDetectionMode': 'Sometimes' is not a name of engine::CollisionDetectionMode"));
    EXPECT_TRUE(
        Logged("component engine::HingeJoint, field 'limits.min': expected a number, found true or false"));
}

}  // namespace
