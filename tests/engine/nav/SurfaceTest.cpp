#include <gtest/gtest.h>

#include <filesystem>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshModifierVolume.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMesh.h"
#include "tests/engine/nav/NavTest.h"

using namespace engine;

namespace {

class SurfaceTest : public test_support::NavTest {
protected:
    // A cube mesh object scaled to size with its top face at `top`.
    GameObject* Block(const std::string& name, const Vector3& center, const Vector3& size, bool isStatic,
                      GameObject* parent = nullptr) {
        GameObject* o = Make(name, parent);
        o->transform()->SetPosition(center);
        o->transform()->SetLocalScale(size);
        o->SetStatic(isStatic);
        o->AddComponent<MeshFilter>()->SetSharedMesh(cube);
        return o;
    }
    // A surface on an inactive object: it bakes when the object is activated.
    NavMeshSurface* Surface() {
        GameObject* holder = Make("surface");
        holder->SetActive(false);
        auto* s = holder->AddComponent<NavMeshSurface>();
        s->voxelSize = 0.2f;
        s->tileSize = 32;
        return s;
    }
    static int MaskAt(const Vector3& p) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(p, hit, 0.3f, NavMesh::AllAreas) ? hit.mask : 0;
    }
    std::shared_ptr<Mesh> cube = CreatePrimitiveMesh(PrimitiveType::Cube);
};

TEST_F(SurfaceTest, BakesStaticAndMarkedMeshesWithTheirAreas) {
    Block("ground", {10, -0.5f, 10}, {20, 1, 20}, true);
    Block("car", {15, 0.5f, 15}, {2, 1, 4}, false);                        // moves: not baked
    GameObject* marked = Block("kiosk", {5, 0.5f, 15}, {3, 1, 3}, false);  // marked: baked, area 4
    auto* modifier = marked->AddComponent<NavMeshModifier>();
    modifier->overrideArea = true;
    modifier->area = 4;
    GameObject* hidden = Block("sign", {15, 0.5f, 5}, {3, 1, 3}, true);
    hidden->AddComponent<NavMeshModifier>()->ignoreFromBuild = true;
    Block("roof", {5, 0.5f, 5}, {3, 1, 3}, true)->SetLayer(8);
    auto* volume = Make("puddle")->AddComponent<NavMeshModifierVolume>();
    volume->transform()->SetPosition({10, 0, 10});
    volume->size = {2, 2, 2};
    volume->area = 3;

    NavMeshSurface* surface = Surface();
    surface->layerMask = ~(1 << 8);
    EXPECT_EQ(surface->navMeshData(), nullptr);
    surface->gameObject()->SetActive(true);
    ASSERT_NE(surface->navMeshData(), nullptr);  // baked when enabled

    EXPECT_EQ(MaskAt({2, 0, 2}), 1);
    EXPECT_EQ(MaskAt({15, 0, 15}), 1);  // the car left no mark
    EXPECT_EQ(MaskAt({5, 1, 15}), 1 << 4);
    EXPECT_EQ(MaskAt({15, 0, 5}), 1);  // nor the ignored sign
    EXPECT_EQ(MaskAt({5, 0, 5}), 1);   // nor the block on another layer
    EXPECT_EQ(MaskAt({10, 0, 10}), 1 << 3);
}

TEST_F(SurfaceTest, CollectsOnlyItsChildrenWhenAskedAndRemovesItsMeshWhenDisabled) {
    NavMeshSurface* surface = Surface();
    surface->collectObjects = CollectObjects::Children;
    Block("ground", {5, -0.5f, 5}, {10, 1, 10}, true, surface->gameObject());
    Block("elsewhere", {25, -0.5f, 5}, {10, 1, 10}, true);
    // Enabled once its children are active (their activation hooks run after their parent's).
    surface->SetEnabled(false);
    surface->gameObject()->SetActive(true);
    surface->SetEnabled(true);
    EXPECT_EQ(MaskAt({5, 0, 5}), 1);
    EXPECT_EQ(MaskAt({25, 0, 5}), 0);

    GameObject* a = Make("agent");
    a->transform()->SetPosition({5, 0, 5});
    auto* agent = a->AddComponent<NavMeshAgent>();
    EXPECT_TRUE(agent->isOnNavMesh());
    surface->SetEnabled(false);
    EXPECT_EQ(MaskAt({5, 0, 5}), 0);
    EXPECT_FALSE(agent->isOnNavMesh());
    surface->SetEnabled(true);  // the baked mesh comes back without a bake
    EXPECT_EQ(MaskAt({5, 0, 5}), 1);
    EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(SurfaceTest, ACacheDirectoryKeepsTheBake) {
    Block("ground", {5, -0.5f, 5}, {10, 1, 10}, true);
    const std::string name =
        "navsurface-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed());
    const auto dir = std::filesystem::path(Application::temporaryCachePath()) / name;
    NavMeshSurface* surface = Surface();
    surface->cacheDirectory = name;
    surface->gameObject()->SetActive(true);
    ASSERT_NE(surface->navMeshData(), nullptr);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()),
              1);
    surface->RemoveData();
    EXPECT_EQ(MaskAt({5, 0, 5}), 0);
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_EQ(MaskAt({5, 0, 5}), 1);
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

class ColliderSourceTest : public test_support::NavTest {};

// Static box colliders (ground, buildings) are baked as solid boxes; triggers and dynamic colliders are not.
TEST_F(ColliderSourceTest, StaticSolidCollidersAreBakedTriggersAreNot) {
    GameObject* ground = Make("ground");
    ground->SetStatic(true);
    ground->transform()->SetPosition({10, -0.5f, 10});
    ground->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    GameObject* building = Make("building");
    building->SetStatic(true);
    building->transform()->SetPosition({10, 2, 10});
    building->AddComponent<BoxCollider>()->SetSize({4, 4, 4});
    GameObject* zone = Make("zone");
    zone->SetStatic(true);
    zone->transform()->SetPosition({3, 2, 3});
    auto* trigger = zone->AddComponent<BoxCollider>();
    trigger->SetSize({2, 4, 2});
    trigger->SetIsTrigger(true);

    std::vector<NavMeshBuildSource> sources;
    NavMeshBuilder::CollectSources(runtime.activeScene(), nullptr, NavMesh::AllAreas, 0, sources);
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0].shape, NavMeshBuildSourceShape::Box);
    EXPECT_EQ(sources[1].size, Vector3(4, 4, 4));

    NavMeshBuildSettings settings;
    ASSERT_NE(NavMeshBuilder::BuildNavMesh(sources, settings, &runtime.activeScene()), nullptr);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({3, 0, 3}, hit, 0.5f, NavMesh::AllAreas));     // under the trigger
    EXPECT_FALSE(NavMesh::SamplePosition({10, 0, 10}, hit, 0.5f, NavMesh::AllAreas));  // inside the building
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({5, 0, 10}, {15, 0, 10}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    EXPECT_GT(path.corners().size(), 2u);  // around the building
}

}  // namespace
