// Dents at a point: how far vertices move with distance, hardness, scale and the cap; the damage figures;
// the master's settings; the mesh collider that follows; and dents from collisions.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/deform/DeformablePart.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMesh.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class DeformablePartTest : public test_support::EngineTest {
protected:
    // A 2 m flat panel facing up (the built-in plane, scaled), centred on the origin.
    DeformablePart* MakePanel(const std::string& name = "Panel") {
        GameObject* o = Make(name);
        o->transform()->SetLocalScale({0.2f, 1, 0.2f});
        o->AddComponent<MeshFilter>()->SetSharedMesh(CreatePrimitiveMesh(PrimitiveType::Plane));
        auto* part = o->AddComponent<DeformablePart>();
        part->hardness = 0.5f;
        part->radius = 0.5f;
        part->OnDeformed.Add([this](DeformablePart*) { ++dents; });
        return part;
    }
    // How far the vertex nearest the world point has moved down.
    static float DropAt(DeformablePart* part, const Vector3& point, const std::vector<Vector3>& before) {
        const Transform* t = part->transform();
        const std::vector<Vector3>& now = part->DeformedMesh()->vertices();
        size_t best = 0;
        for (size_t i = 0; i < now.size(); ++i)
            if (Vector3::Distance(t->TransformPoint(before[i]), point) <
                Vector3::Distance(t->TransformPoint(before[best]), point))
                best = i;
        return t->TransformPoint(before[best]).y - t->TransformPoint(now[best]).y;
    }

    int dents = 0;
};

TEST_F(DeformablePartTest, ADentFallsOffWithDistanceAndIsWeakenedByHardness) {
    DeformablePart* part = MakePanel();
    const std::vector<Vector3> before = part->DeformedMesh()->vertices();
    part->DeformAt(Vector3::zero, Vector3::down * 0.2f);
    EXPECT_EQ(dents, 1);
    EXPECT_NEAR(DropAt(part, Vector3::zero, before), 0.1f, 1e-4f);  // half of it at hardness 0.5
    EXPECT_NEAR(DropAt(part, {0.2f, 0, 0}, before), 0.1f * 0.6f * 0.6f, 1e-4f);
    EXPECT_NEAR(DropAt(part, {0.6f, 0, 0}, before), 0.0f, 1e-6f);  // beyond the radius
    EXPECT_GT(part->structuralDamage(), 0.0f);
    EXPECT_GT(part->structuralDamage(), part->averageStructuralDamage());

    part->hardness = 1.0f;
    const float damage = part->structuralDamage();
    part->DeformAt(Vector3::zero, Vector3::down * 5.0f);
    EXPECT_EQ(dents, 1);  // a rigid part never dents
    EXPECT_EQ(part->structuralDamage(), damage);
}

TEST_F(DeformablePartTest, NoVertexMovesFartherThanTheCapAndTheScaleBendsThePush) {
    DeformablePart* part = MakePanel();
    part->maxDeformation = 0.3f;
    const std::vector<Vector3> before = part->DeformedMesh()->vertices();
    for (int i = 0; i < 10; ++i)
        part->DeformAt(Vector3::zero, Vector3::down * 0.4f);
    EXPECT_NEAR(DropAt(part, Vector3::zero, before), 0.3f, 1e-4f);
    // Half the size of the panel (1.414 m) over the largest move.
    EXPECT_NEAR(part->structuralDamage(), 0.3f / std::sqrt(2.0f), 1e-3f);

    DeformablePart* flat = MakePanel("Flat");
    flat->deformationScale = {1, 0, 1};  // no give along the part's own up axis
    const std::vector<Vector3> flatBefore = flat->DeformedMesh()->vertices();
    flat->DeformAt(Vector3::zero, Vector3::down * 0.4f);
    EXPECT_NEAR(DropAt(flat, Vector3::zero, flatBefore), 0.0f, 1e-6f);
}

TEST_F(DeformablePartTest, APartWithoutItsOwnSettingsTakesItsMasters) {
    DeformablePart* master = MakePanel("Master");
    master->hardness = 0.75f;
    DeformablePart* part = MakePanel();
    part->useOwnSettings = false;
    part->master = master;
    const std::vector<Vector3> before = part->DeformedMesh()->vertices();
    part->DeformAt(Vector3::zero, Vector3::down * 0.2f);
    EXPECT_NEAR(DropAt(part, Vector3::zero, before), 0.05f, 1e-4f);
}

TEST_F(DeformablePartTest, TheMeshColliderFollowsTheDentedMeshWhenAsked) {
    DeformablePart* part = MakePanel();
    part->updateMeshCollider = true;
    auto* collider = part->gameObject()->AddComponent<MeshCollider>();
    Mesh* mesh = part->DeformedMesh();
    collider->SetMesh(mesh->vertices(), mesh->triangles());
    part->DeformAt(Vector3::zero, Vector3::down * 0.4f);
    EXPECT_EQ(collider->vertices(), mesh->vertices());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down, hit, 10));
    EXPECT_NEAR(hit.point().y, -0.2f, 1e-3f);
}

TEST_F(DeformablePartTest, AHitDentsThePartItLandsOnOnlyAboveTheImpactSpeed) {
    Time::SetFixedDeltaTime(0.02f);
    GameObject* o = Make("Block");
    o->transform()->SetLocalScale({2, 0.5f, 2});
    o->AddComponent<MeshFilter>()->SetSharedMesh(CreatePrimitiveMesh(PrimitiveType::SubdividedCube));
    o->AddComponent<BoxCollider>();
    auto* part = o->AddComponent<DeformablePart>();
    part->OnDeformed.Add([this](DeformablePart*) { ++dents; });

    auto drop = [&](float height) {
        GameObject* ball = Make("Ball");
        ball->transform()->SetPosition({0, 0.25f + 0.3f + height, 0});
        ball->AddComponent<SphereCollider>()->SetRadius(0.3f);
        ball->AddComponent<Rigidbody>()->SetMass(50);
        Step(0.02f, 100);
        Object::DestroyImmediate(ball);
    };
    drop(0.05f);  // about 1 m/s
    EXPECT_EQ(dents, 0);
    drop(2.0f);  // about 6 m/s
    EXPECT_EQ(dents, 1);
    EXPECT_GT(part->structuralDamage(), 0.0f);
}

}  // namespace
