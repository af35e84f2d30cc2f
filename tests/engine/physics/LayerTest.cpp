#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

class LayerTest : public PhysicsTest {
protected:
    // A crate dropped from 1 m onto the ground: whether it stays on top after half a second.
    bool Lands(GameObject* crate) {
        crate->transform()->SetPosition({0, 1, 0});
        crate->GetComponent<Rigidbody>()->SetVelocity(Vector3::zero);
        Seconds(0.5f);
        return crate->transform()->position().y > 0.3f;
    }
};

TEST_F(LayerTest, TheCollisionMatrixDecidesWhichLayersCollide) {
    GameObject* ground = Ground();
    ground->SetLayer(9);
    GameObject* crate = Box("Crate", {0, 1, 0});
    crate->SetLayer(31);
    Body(crate);
    EXPECT_TRUE(Lands(crate));
    Physics::IgnoreLayerCollision(31, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 31));
    EXPECT_FALSE(Lands(crate));
    Physics::IgnoreLayerCollision(9, 31, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(31, 9));
    EXPECT_TRUE(Lands(crate));
    // A layer change at run time is followed too.
    Physics::IgnoreLayerCollision(8, 9);
    crate->SetLayer(8);
    EXPECT_FALSE(Lands(crate));
}

TEST_F(LayerTest, IgnoreCollisionSeparatesTwoColliders) {
    GameObject* ground = Ground();
    GameObject* crate = Box("Crate", {0, 1, 0});
    Body(crate);
    Collider* a = ground->GetComponent<Collider>();
    Collider* b = crate->GetComponent<Collider>();
    Physics::IgnoreCollision(a, b);
    EXPECT_TRUE(Physics::GetIgnoreCollision(b, a));
    EXPECT_FALSE(Lands(crate));
    Physics::IgnoreCollision(a, b, false);
    EXPECT_TRUE(Lands(crate));
    // Others still meet the ground.
    Physics::IgnoreCollision(a, b);
    GameObject* other = Box("Other", {3, 1, 0});
    Body(other);
    Seconds(0.5f);
    EXPECT_GT(other->transform()->position().y, 0.3f);
}

TEST_F(LayerTest, ChildCollidersOfACompoundBodyFollowTheirOwnLayers) {
    GameObject* ground = Ground();
    ground->SetLayer(9);
    Physics::IgnoreLayerCollision(10, 9);
    // A table: its top on layer 0, its single leg on layer 10, which passes through the ground.
    GameObject* table = GameObject::Create("Table");
    table->transform()->SetPosition({0, 3, 0});
    Body(table);
    GameObject* top = Box("Top", Vector3::zero, {2, 0.2f, 2});
    top->transform()->SetParent(table->transform(), false);
    GameObject* leg = Box("Leg", Vector3::zero, {0.2f, 1, 0.2f});
    leg->SetLayer(10);
    leg->transform()->SetParent(table->transform(), false);
    leg->transform()->SetLocalPosition({0, -0.6f, 0});
    Seconds(2);
    EXPECT_NEAR(top->transform()->position().y, 0.1f, 0.05f);
}

TEST_F(LayerTest, AColliderNeverMeetsTheLayersItExcludesFromEitherSide) {
    struct Case {
        const char* name;
        bool crateExcludes;  // else the ground excludes the crate's layer
        bool asChild;        // the crate's box is a child of a compound body
    };
    for (const Case& c :
         {Case{"crate", true, false}, Case{"ground", false, false}, Case{"child", true, true}}) {
        SCOPED_TRACE(c.name);
        GameObject* ground = Ground();
        ground->SetLayer(9);
        GameObject* crate = GameObject::Create("Crate");
        crate->SetLayer(7);
        Body(crate);
        GameObject* shape = crate;
        if (c.asChild) {
            Box("Lid", Vector3::zero, {1, 0.1f, 1})->transform()->SetParent(crate->transform(), false);
            shape = Box("Bottom", Vector3::zero);
            shape->SetLayer(7);
            shape->transform()->SetParent(crate->transform(), false);
            shape->transform()->SetLocalPosition({0, -0.55f, 0});
        } else {
            crate->AddComponent<BoxCollider>();
        }
        Collider* excluding =
            c.crateExcludes ? shape->GetComponent<Collider>() : ground->GetComponent<Collider>();
        const int other = c.crateExcludes ? 9 : 7;
        EXPECT_TRUE(Lands(crate));
        excluding->SetExcludeLayers(LayerMask(1u << other));
        if (c.asChild) {
            // The lid still meets the ground, and holds the crate up by it.
            crate->transform()->SetPosition({0, 1, 0});
            crate->GetComponent<Rigidbody>()->SetVelocity(Vector3::zero);
            Seconds(1);
            EXPECT_NEAR(crate->transform()->position().y, 0.05f, 0.05f);
        } else {
            EXPECT_FALSE(Lands(crate));
        }
        excluding->SetExcludeLayers(LayerMask(1u << 5));
        EXPECT_TRUE(Lands(crate));
        for (GameObject* o : {ground, crate})
            Object::DestroyImmediate(o);
    }
}

TEST_F(LayerTest, ATriggerThatExcludesALayerOverlapsOnlyTheOthersAndQueriesStillFindIt) {
    GameObject* sensor = Sphere("Sensor", {0, 0, 0}, 1.0f);
    Collider* trigger = sensor->GetComponent<Collider>();
    trigger->SetIsTrigger(true);
    trigger->SetExcludeLayers(LayerMask(1u << 9));
    Body(sensor)->SetIsKinematic(true);
    auto* log = sensor->AddComponent<ContactLog>();
    GameObject* kept = Box("Kept", {0.5f, 0, 0});
    kept->SetLayer(8);
    GameObject* excluded = Box("Excluded", {-0.5f, 0, 0});
    excluded->SetLayer(9);
    auto* excludedLog = excluded->AddComponent<ContactLog>();
    Steps(2);
    EXPECT_EQ(log->Count("trigger-enter Kept"), 1);
    EXPECT_EQ(log->Count("trigger-enter Excluded"), 0);
    EXPECT_TRUE(excludedLog->events.empty());
    // Contacts only: a ray still meets the trigger.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down, hit, 10.0f));
    EXPECT_EQ(hit.collider(), trigger);
}

TEST_F(LayerTest, LayersOutsideTheRangeAreRefused) {
    Physics::IgnoreLayerCollision(32, 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "Layer numbers must be between 0 and 31, not 32."));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(1, 2));
}

}  // namespace
}  // namespace physics_test
