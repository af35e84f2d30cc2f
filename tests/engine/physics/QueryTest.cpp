#include <array>
#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

// A row of unit boxes along +x at x = 2, 4, 6, 8 (the third a trigger), each on its own layer, and a ground
// of layer 20 below them.
class QueryTest : public PhysicsTest {
protected:
    void SetUp() override {
        for (int i = 0; i < 4; ++i) {
            GameObject* o = Box("Box" + std::to_string(i), {2.0f + 2 * i, 0, 0});
            o->SetLayer(8 + i);
            row.push_back(o->GetComponent<Collider>());
        }
        row[2]->SetIsTrigger(true);
        GameObject* ground = Box("Ground", {0, -5, 0}, {40, 1, 40});
        ground->SetLayer(20);
    }
    std::vector<Collider*> row;
};

TEST_F(QueryTest, ARaycastReportsTheNearestHit) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider(), row[0]);
    ExpectNear(hit.point(), {1.5f, 0, 0}, 1e-3f);
    ExpectNear(hit.normal(), {-1, 0, 0}, 1e-3f);
    EXPECT_NEAR(hit.distance(), 1.5f, 1e-3f);
    EXPECT_EQ(hit.rigidbody(), nullptr);
    EXPECT_EQ(hit.transform(), row[0]->transform());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 1.4f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {-1, 0, 0}));
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {3, 0, 0}), 1.6f));
}

struct MaskCase {
    int mask;
    QueryTriggerInteraction triggers;
    const char* first;  // name of the nearest hit, or "" for none
};

TEST_F(QueryTest, LayerMasksAndTheTriggerOptionChooseWhatCounts) {
    const MaskCase cases[] = {
        {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, "Box0"},
        {1 << 9, QueryTriggerInteraction::UseGlobal, "Box1"},
        {(1 << 10) | (1 << 11), QueryTriggerInteraction::UseGlobal, "Box2"},
        {(1 << 10) | (1 << 11), QueryTriggerInteraction::Ignore, "Box3"},
        {(1 << 10) | (1 << 11), QueryTriggerInteraction::Collide, "Box2"},
        {1 << 12, QueryTriggerInteraction::UseGlobal, ""},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.mask);
        RaycastHit hit;
        bool found = Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100.0f, c.mask, c.triggers);
        EXPECT_EQ(found ? hit.collider()->name() : std::string(), c.first);
    }
    Physics::SetQueriesHitTriggers(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100.0f, (1 << 10) | (1 << 11)));
    EXPECT_EQ(hit.collider(), row[3]);
}

TEST_F(QueryTest, AllThirtyTwoLayerBitsCount) {
    row[3]->gameObject()->SetLayer(31);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100.0f, static_cast<int>(1u << 31)));
    EXPECT_EQ(hit.collider(), row[3]);
    // The default mask leaves out only "Ignore Raycast" (layer 2).
    row[0]->gameObject()->SetLayer(2);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider(), row[1]);
}

TEST_F(QueryTest, RaycastAllListsEachColliderOnceNearestFirst) {
    std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(hits.size(), 4u);
    for (size_t i = 0; i < hits.size(); ++i)
        EXPECT_EQ(hits[i].collider(), row[i]);
    std::array<RaycastHit, 2> buffer;
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {1, 0, 0}, buffer), 2);
    EXPECT_EQ(buffer[0].collider(), row[0]);
    EXPECT_EQ(buffer[1].collider(), row[1]);
    EXPECT_EQ(Physics::RaycastNonAlloc(Ray({0, 0, 0}, {1, 0, 0}), buffer, 3.0f), 1);
}

TEST_F(QueryTest, ARayStartingInsideAColliderPassesThroughIt) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider(), row[1]);
    std::vector<RaycastHit> all = Physics::RaycastAll({2, 0, 0}, {1, 0, 0});
    EXPECT_EQ(all.size(), 3u);
}

TEST_F(QueryTest, LinecastStopsAtItsEnd) {
    RaycastHit hit;
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {1.4f, 0, 0}));
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {5, 0, 0}, hit));
    EXPECT_EQ(hit.collider(), row[0]);
    ASSERT_TRUE(Physics::Linecast({5, 0, 0}, {0, 0, 0}, hit));
    EXPECT_EQ(hit.collider(), row[1]);
    ExpectNear(hit.normal(), {1, 0, 0}, 1e-3f);
}

TEST_F(QueryTest, ShapeCastsReportTheNearestSurface) {
    RaycastHit hit;
    // A sphere passing 0.4 m above the box's middle meets its top edge: 1.2 m on, at (1.5, 0.5).
    ASSERT_TRUE(Physics::SphereCast({0, 0.9f, 0}, 0.5f, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider(), row[0]);
    ExpectNear(hit.point(), {1.5f, 0.5f, 0}, 0.05f);
    EXPECT_NEAR(hit.distance(), 1.2f, 0.05f);
    ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, {0.25f, 0.25f, 0.25f}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider(), row[0]);
    EXPECT_NEAR(hit.distance(), 1.25f, 0.02f);
    ExpectNear(hit.normal(), {-1, 0, 0}, 1e-2f);
    ASSERT_TRUE(Physics::CapsuleCast({0, -0.3f, 0}, {0, 0.3f, 0}, 0.2f, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance(), 1.3f, 0.02f);
    EXPECT_FALSE(Physics::SphereCast(Ray({0, 3, 0}, {1, 0, 0}), 0.5f));
    // An oriented box reaches further.
    Quaternion turned = Quaternion::Euler(0, 45, 0);
    ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, {0.25f, 0.25f, 0.25f}, {1, 0, 0}, hit, turned));
    EXPECT_NEAR(hit.distance(), 1.5f - 0.25f * 1.41421f, 0.03f);
}

TEST_F(QueryTest, CastsLeaveOutWhatTheyOverlapAtTheStartExceptTheAllForms) {
    RaycastHit hit;
    // The sphere at x = 2 sits inside Box0.
    ASSERT_TRUE(Physics::SphereCast({2, 0, 0}, 0.3f, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider(), row[1]);
    std::vector<RaycastHit> all = Physics::SphereCastAll({2, 0, 0}, 0.3f, {1, 0, 0});
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].collider(), row[0]);
    EXPECT_FLOAT_EQ(all[0].distance(), 0.0f);
    EXPECT_EQ(all[0].point(), Vector3::zero);
    ExpectNear(all[0].normal(), {-1, 0, 0}, 1e-5f);
    EXPECT_EQ(all[1].collider(), row[1]);
    EXPECT_GT(all[1].distance(), 1.0f);
    std::vector<RaycastHit> boxes = Physics::BoxCastAll({2, 0, 0}, {0.2f, 0.2f, 0.2f}, {-1, 0, 0});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].distance(), 0.0f);
    std::array<RaycastHit, 8> buffer;
    EXPECT_EQ(Physics::CapsuleCastNonAlloc({2, -0.1f, 0}, {2, 0.1f, 0}, 0.2f, {1, 0, 0}, buffer, 3.0f), 2);
    EXPECT_EQ(Physics::SphereCastNonAlloc(Ray({2, 0, 0}, {1, 0, 0}), 0.3f, buffer, 100.0f, Physics::AllLayers,
                                          QueryTriggerInteraction::Ignore),
              3);
}

TEST_F(QueryTest, OverlapsFindEveryColliderTouchingTheShapeOnce) {
    std::vector<Collider*> found = Physics::OverlapSphere({3, 0, 0}, 1.0f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], row[0]);
    EXPECT_EQ(found[1], row[1]);
    EXPECT_EQ(Physics::OverlapSphere({3, 0, 0}, 0.4f).size(), 0u);
    EXPECT_EQ(
        Physics::OverlapSphere({6, 0, 0}, 0.1f, Physics::AllLayers, QueryTriggerInteraction::Ignore).size(),
        0u);
    EXPECT_EQ(Physics::OverlapBox({5, 0, 0}, {2, 0.1f, 0.1f}).size(), 2u);
    EXPECT_EQ(Physics::OverlapBox({5, 0, 0}, {2, 0.1f, 0.1f}, Quaternion::Euler(0, 90, 0)).size(), 0u);
    EXPECT_EQ(Physics::OverlapCapsule({2, 0, 0}, {8, 0, 0}, 0.1f, 1 << 8).size(), 1u);
    std::array<Collider*, 2> buffer{};
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({5, 0, 0}, {4, 1, 1}, buffer), 2);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, -5, 0}, 1.0f, buffer), 1);
    EXPECT_EQ(buffer[0]->name(), "Ground");
    EXPECT_EQ(Physics::OverlapCapsuleNonAlloc({0, -5, 0}, {2, 0, 0}, 0.2f, buffer), 2);
    EXPECT_TRUE(Physics::CheckSphere({2, 0.6f, 0}, 0.2f));
    EXPECT_FALSE(Physics::CheckSphere({2, 0.8f, 0}, 0.2f));
    EXPECT_FALSE(Physics::CheckSphere({2, 0, 0}, 0.2f, 1 << 9));
}

TEST_F(QueryTest, ACollidersMovedOrEnabledJustBeforeAQueryCountsAtOnce) {
    Collider* moved = row[0];
    moved->transform()->SetPosition({0, 10, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider(), row[1]);
    EXPECT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider(), moved);
    GameObject* late = Box("Late", {1, 0, 0}, {0.5f, 0.5f, 0.5f});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider(), late->GetComponent<Collider>());
    late->GetComponent<Collider>()->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider(), row[1]);
    // A resize counts at once too.
    auto* box = row[1]->gameObject()->GetComponent<BoxCollider>();
    box->SetSize({3, 1, 1});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance(), 2.5f, 1e-3f);
    EXPECT_EQ(row[1]->bounds().size(), Vector3(3, 1, 1));
}

TEST_F(QueryTest, BodiesAndTheirChildCollidersAreHitAsTheirColliders) {
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({0, 0, 5});
    Rigidbody* rb = Body(car);
    rb->SetIsKinematic(true);
    GameObject* front = Box("Front", Vector3::zero);
    front->transform()->SetParent(car->transform(), false);
    front->transform()->SetLocalPosition({1, 0, 0});
    GameObject* back = Box("Back", Vector3::zero);
    back->transform()->SetParent(car->transform(), false);
    back->transform()->SetLocalPosition({-1, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider(), front->GetComponent<Collider>());
    EXPECT_EQ(hit.rigidbody(), rb);
    EXPECT_EQ(hit.transform(), car->transform());
    ASSERT_TRUE(Physics::Raycast({-1, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider(), back->GetComponent<Collider>());
    std::vector<Collider*> found = Physics::OverlapSphere({-1, 0, 5}, 0.2f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], back->GetComponent<Collider>());
    ASSERT_TRUE(Physics::SphereCast({1, 0, 0}, 0.1f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider(), front->GetComponent<Collider>());
}

TEST_F(QueryTest, MeshCollidersAreHitOnTheirFrontFaces) {
    // One quad in the plane z = 10, its front facing -z (clockwise seen from there).
    GameObject* wall = GameObject::Create("Mesh");
    auto* mesh = wall->AddComponent<MeshCollider>();
    ASSERT_TRUE(mesh->SetMesh({{-1, -1, 10}, {-1, 1, 10}, {1, 1, 10}, {1, -1, 10}}, {0, 1, 2, 0, 2, 3}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider(), mesh);
    EXPECT_NEAR(hit.distance(), 10.0f, 1e-3f);
    ExpectNear(hit.normal(), {0, 0, -1}, 1e-3f);
    EXPECT_GE(hit.triangleIndex(), 0);
    EXPECT_FALSE(Physics::Raycast({0, 0, 20}, {0, 0, -1}, 15.0f));
    EXPECT_FALSE(mesh->SetMesh({{0, 0, 0}}, {0, 0, 1}));
    EXPECT_TRUE(
        log.Contains(LogType::Error, "MeshCollider on 'Mesh': vertex index 1 is out of range (0..0)."));
}

TEST_F(QueryTest, RaysMeetEveryPrimitiveExactlyWhateverItsSize) {
    struct Case {
        const char* name;
        Vector3 size;  // of a ground box whose top is at y = 0
        float height;  // where the ray starts above the top
    };
    // A street-sized and a kilometres-wide ground, and rays from far and near.
    for (const Case& c : {Case{"400 m", {400, 1, 400}, 1.0f}, Case{"4 km", {4000, 1, 4000}, 1.0f},
                          Case{"4 km, from high", {4000, 20, 4000}, 150.0f}}) {
        SCOPED_TRACE(c.name);
        GameObject* ground = Box("Big", {0, -c.size.y * 0.5f, 0}, c.size);
        for (const Vector3& at : {Vector3(0, 0, 0), Vector3(190, 0, -170), Vector3(-123.4f, 0, 56.7f)}) {
            RaycastHit hit;
            ASSERT_TRUE(
                Physics::Raycast(at + Vector3(0, c.height, 0), Vector3::down, hit, c.height + 1.0f, 1 << 0));
            EXPECT_NEAR(hit.distance(), c.height, 1e-4f);
            EXPECT_NEAR(hit.point().y, 0.0f, 1e-4f);
            ExpectNear(hit.normal(), Vector3::up, 1e-5f);
        }
        Object::DestroyImmediate(ground);
    }
    // Spheres and capsules, turned and scaled, from the side and from above.
    GameObject* ball = Sphere("Ball", {0, 30, 0}, 2.0f);
    GameObject* pill = GameObject::Create("Pill");
    pill->transform()->SetPositionAndRotation({20, 30, 0}, Quaternion::Euler(0, 0, 90));
    auto* capsule = pill->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(4.0f);  // end to end, lying along x after the turn: from x = 18 to 22
    struct RayCase {
        Vector3 origin, direction;
        const Collider* expected;
        float distance;
        Vector3 normal;
    };
    const float diagonal = std::sqrt(0.5f);
    const RayCase rays[] = {
        {{-10, 30, 0}, {1, 0, 0}, ball->GetComponent<Collider>(), 8.0f, {-1, 0, 0}},
        {{0, 40, 0}, {0, -1, 0}, ball->GetComponent<Collider>(), 8.0f, {0, 1, 0}},
        {{10, 30, 0}, {1, 0, 0}, capsule, 8.0f, {-1, 0, 0}},   // the end cap
        {{21, 40, 0}, {0, -1, 0}, capsule, 9.5f, {0, 1, 0}},   // the side
        {{21, 30, -5}, {0, 0, 1}, capsule, 4.5f, {0, 0, -1}},  // the side, across
        {{5, 35, 0},
         {-diagonal, -diagonal, 0},
         ball->GetComponent<Collider>(),
         5 * std::sqrt(2.0f) - 2.0f,
         {diagonal, diagonal, 0}},
    };
    for (const RayCase& r : rays) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(r.origin, r.direction, hit, 50.0f, 1 << 0));
        EXPECT_EQ(hit.collider(), r.expected);
        EXPECT_NEAR(hit.distance(), r.distance, 1e-4f);
        ExpectNear(hit.normal(), r.normal, 1e-4f);
    }
}

TEST_F(QueryTest, ClosestPointAndBoundsFollowTheShape) {
    Collider* box = row[0];
    ExpectNear(box->ClosestPoint({0, 0, 0}), {1.5f, 0, 0}, 1e-5f);
    ExpectNear(box->ClosestPoint({2, 0.1f, 0}), {2, 0.1f, 0}, 1e-5f);
    GameObject* ball = Sphere("Ball", {0, 10, 0}, 1.0f);
    ExpectNear(ball->GetComponent<Collider>()->ClosestPoint({0, 0, 0}), {0, 9, 0}, 1e-5f);
    GameObject* pill = GameObject::Create("Pill");
    auto* capsule = pill->AddComponent<CapsuleCollider>();
    capsule->SetDirection(0);
    ExpectNear(capsule->ClosestPoint({0.5f, 3, 0}), {0.5f, 0.5f, 0}, 1e-5f);
    ExpectNear(capsule->ClosestPoint({5, 0, 0}), {1, 0, 0}, 1e-5f);
    Bounds b = capsule->bounds();
    ExpectNear(b.size(), {2, 1, 1}, 1e-3f);
    capsule->SetEnabled(false);
    EXPECT_EQ(capsule->bounds().size(), Vector3::zero);
}

}  // namespace
}  // namespace physics_test
