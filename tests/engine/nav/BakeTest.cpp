#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/nav/internal/NavMeshDataContents.h"
#include "tests/engine/nav/NavTest.h"
#include "tests/support/TempPath.h"

using namespace engine;

namespace {

class BakeTest : public test_support::NavTest {
protected:
    static NavMeshBuildSettings Settings() {
        NavMeshBuildSettings s;
        s.voxelSize = 0.2f;
        s.tileSize = 32;
        s.buildThreads = 2;
        return s;
    }
    static bool OnMesh(const Vector3& p, float distance = 0.3f) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(p, hit, distance, NavMesh::AllAreas);
    }
    std::filesystem::path dir = test_support::ProcessTempPath(
        std::string("navbake-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void TearDown() override { std::filesystem::remove_all(dir); }
};

// A 10 x 10 quad at height y, wound so that its face points up (or down).
NavMeshBuildSource Quad(float y, bool up) {
    auto mesh = std::make_shared<NavMeshSourceMesh>();
    mesh->vertices = {{0, y, 0}, {0, y, 10}, {10, y, 10}, {10, y, 0}};
    mesh->indices =
        up ? std::vector<std::int32_t>{0, 1, 2, 0, 2, 3} : std::vector<std::int32_t>{0, 2, 1, 0, 3, 2};
    NavMeshBuildSource s;
    s.shape = NavMeshBuildSourceShape::Mesh;
    s.mesh = mesh;
    return s;
}

TEST_F(BakeTest, SurfacesFacingUpAreWalkableAndSteepOrHighOnesAreNot) {
    NavMeshBuildSource mirrored = Quad(0, true);
    mirrored.transform = Matrix4x4::TRS({40, 0, 0}, Quaternion::identity, {-1, 1, 1});
    NavMeshBuildSource ramp = Box({0, 0, 40}, {4, 0.2f, 20}, 0);
    ramp.transform = Matrix4x4::TRS({0, 2, 40}, Quaternion::Euler(60, 0, 0), Vector3::one);
    ASSERT_NE(NavMeshBuilder::BuildNavMesh({Quad(0, true), Quad(5, false), mirrored, ramp,
                                            Box({20, 1, 5}, {4, 2, 4}, 0), Box({20, -0.5f, 5}, {10, 1, 10})},
                                           Settings()),
              nullptr);
    EXPECT_TRUE(OnMesh({5, 0, 5}));
    EXPECT_FALSE(OnMesh({5, 5, 5}));         // faces down
    EXPECT_TRUE(OnMesh({35, 0, 5}));         // mirrored by its transform, still facing up
    EXPECT_FALSE(OnMesh({0, 2, 40}, 1.0f));  // 60 degrees is too steep
    EXPECT_TRUE(OnMesh({20, 2, 5}));         // the top of a 2 m block...
    EXPECT_FALSE(OnMesh({18.8f, 0, 5}));     // ...stands on the floor where nothing fits beside it
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({24, 0, 5}, {20, 2, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);  // too high to climb
}

TEST_F(BakeTest, BadSourcesAreLeftOutWithAnErrorNamingThem) {
    NavMeshBuildSource badArea = Box({25, -0.5f, 5}, {10, 1, 10}, 16);
    NavMeshBuildSource noMesh;
    noMesh.shape = NavMeshBuildSourceShape::Mesh;
    NavMeshBuildSource badIndex = Quad(0, true);
    auto mesh = std::make_shared<NavMeshSourceMesh>(*badIndex.mesh);
    mesh->indices[4] = 9;
    badIndex.mesh = mesh;
    badIndex.transform = Matrix4x4::Translate({0, 0, 20});
    auto data = NavMeshBuilder::BuildNavMesh({Floor(0, 10, 0, 10), badArea, noMesh, badIndex}, Settings());
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "NavMeshBuilder: source 1 has area 16, outside 0 to 15; it is left out."));
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "NavMeshBuilder: source 2 is a mesh source without a mesh; it is left out."));
    EXPECT_TRUE(log.Contains(
        LogType::Error,
        "NavMeshBuilder: the mesh of source 3 has index 9 outside its 4 vertices; it is left out."));
    EXPECT_TRUE(OnMesh({5, 0, 5}));
    EXPECT_FALSE(OnMesh({25, 0, 5}));
    EXPECT_FALSE(OnMesh({5, 0, 25}));
}

TEST_F(BakeTest, SettingsOutOfRangeBakeNothing) {
    struct Case {
        NavMeshBuildSettings settings;
        const char* error;
    };
    NavMeshBuildSettings radius = Settings(), slope = Settings(), tile = Settings();
    radius.agentRadius = 0.0f;
    slope.agentSlope = 90.0f;
    tile.tileSize = 8;
    for (const Case& c : {Case{radius, "NavMeshBuilder: the agent radius must be above 0."},
                          Case{slope, "NavMeshBuilder: the agent slope must be from 0 to 90 degrees."},
                          Case{tile, "NavMeshBuilder: the tile size must be from 16 to 200 voxels."}}) {
        EXPECT_EQ(NavMeshBuilder::BuildNavMeshData(c.settings, {Floor(0, 10, 0, 10)}), nullptr);
        EXPECT_TRUE(log.Contains(LogType::Error, c.error)) << c.error;
    }
}

TEST_F(BakeTest, VolumesSetAreasAndNotWalkableVolumesCutHoles) {
    Bake({Floor(0, 20, 0, 20), Volume({5, 0, 5}, {4, 2, 4}, 4), Volume({5, 0, 5}, {2, 2, 2}, 3),
          Volume({15, 0, 15}, {4, 2, 4}, 1), Volume({15, 0, 15}, {2, 2, 2}, 5)});
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({5, 0, 5}, hit, 0.3f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << 4);  // the higher area wins where volumes overlap
    ASSERT_TRUE(NavMesh::SamplePosition({3.5f, 0, 5}, hit, 0.3f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << 4);
    EXPECT_FALSE(OnMesh({15, 0, 15}));  // "not walkable" wins over all
    EXPECT_TRUE(OnMesh({15, 0, 12}));
}

TEST_F(BakeTest, TheCacheKeepsABakeByItsInputsAndRebakesWhenTheFileIsDamaged) {
    const std::vector<NavMeshBuildSource> sources = {Floor(0, 20, 0, 20), Box({10, 1, 10}, {2, 2, 2}, 1)};
    auto first = NavMeshBuilder::BuildNavMeshDataCached(Settings(), sources, dir.string());
    ASSERT_NE(first, nullptr);
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);

    auto again = NavMeshBuilder::BuildNavMeshDataCached(Settings(), sources, dir.string());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->inputHash(), first->inputHash());
    EXPECT_EQ(again->tileCount(), first->tileCount());
    EXPECT_EQ(again->polygonCount(), first->polygonCount());
    ASSERT_TRUE(NavMesh::AddNavMeshData(again));
    EXPECT_TRUE(OnMesh({5, 0, 5}));
    EXPECT_FALSE(OnMesh({10, 0, 10}));

    // Other inputs, another file.
    NavMeshBuildSettings other = Settings();
    other.agentRadius = 0.4f;
    EXPECT_NE(NavMeshBuilder::HashInputs(other, sources, {}), first->inputHash());

    // A damaged file is reported and baked again.
    std::filesystem::resize_file(files[0], std::filesystem::file_size(files[0]) / 2);
    EXPECT_EQ(NavMeshData::Load(files[0].string()), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "NavMeshData: '" + files[0].string() +
                                                 "' is not a usable navigation mesh (damaged)."));
    auto rebaked = NavMeshBuilder::BuildNavMeshDataCached(Settings(), sources, dir.string());
    ASSERT_NE(rebaked, nullptr);
    EXPECT_NE(NavMeshData::Load(files[0].string()), nullptr);
    EXPECT_EQ(NavMeshData::Load((dir / "missing.bin").string()), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "NavMeshData: '" + (dir / "missing.bin").string() + "' could not be opened."));
}

// A seeded run walks the same paths on any machine: the bake does not depend on how many threads share
// its tiles or in which order they finish, and a mesh read back from its cache file is the one baked.
TEST_F(BakeTest, TheMeshIsTheSameForAnyNumberOfThreadsAndWhenReadFromItsCache) {
    const std::vector<NavMeshBuildSource> sources = {Floor(0, 40, 0, 40), Box({10, 1, 10}, {2, 2, 2}),
                                                     Box({25, 0.4f, 30}, {8, 0.8f, 3}),
                                                     Box({33, 1.5f, 12}, {4, 3, 9}, 1)};
    NavMeshBuildSettings one = Settings();
    one.buildThreads = 1;
    auto alone = NavMeshBuilder::BuildNavMeshData(one, sources);
    ASSERT_NE(alone, nullptr);
    ASSERT_GT(alone->contents().layers.size(), 16u) << "enough tiles to share out";
    for (int threads : {2, 7, 32}) {
        NavMeshBuildSettings many = Settings();
        many.buildThreads = threads;
        auto shared = NavMeshBuilder::BuildNavMeshData(many, sources);
        ASSERT_NE(shared, nullptr);
        EXPECT_EQ(shared->contents().layers, alone->contents().layers) << threads << " threads";
        EXPECT_EQ(shared->contents().tiles, alone->contents().tiles) << threads << " threads";
    }
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(alone->Save((dir / "mesh.bin").string()));
    std::string problem;
    auto read = NavMeshData::Read((dir / "mesh.bin").string(), problem);
    ASSERT_NE(read, nullptr) << problem;
    EXPECT_EQ(read->contents().tiles, alone->contents().tiles);
    EXPECT_EQ(read->contents().maxTiles, alone->contents().maxTiles);
    EXPECT_EQ(read->contents().maxPolysPerTile, alone->contents().maxPolysPerTile);
}

TEST_F(BakeTest, AnInstalledMeshServesItsSceneAndIsRemoved) {
    Bake({Floor(0, 10, 0, 10)});
    EXPECT_TRUE(OnMesh({5, 0, 5}));
    NavMesh::RemoveAllNavMeshData();
    EXPECT_FALSE(OnMesh({5, 0, 5}));
    // A mesh of the persistent scene serves while the active scene has none.
    auto data = NavMeshBuilder::BuildNavMeshData(Settings(), {Floor(0, 10, 0, 10)});
    ASSERT_TRUE(NavMesh::AddNavMeshData(data, &runtime.persistentScene()));
    EXPECT_TRUE(OnMesh({5, 0, 5}));
    EXPECT_FALSE(NavMesh::AddNavMeshData(nullptr));
    EXPECT_TRUE(log.Contains(LogType::Error, "NavMesh.AddNavMeshData: no navigation mesh data given."));
}

}  // namespace
namespace {
TEST_F(BakeTest, BoxesAreSolid) {
    Bake({Floor(0, 20, 0, 20), Box({10, 2, 10}, {6, 4, 6}, 1), Box({4, 1.5f, 4}, {4, 3, 4}, 0)});
    EXPECT_FALSE(OnMesh({10, 0, 10}, 0.5f));
    EXPECT_FALSE(OnMesh({4, 0, 4}, 0.5f));
    EXPECT_TRUE(OnMesh({4, 3, 4}, 0.5f));
    EXPECT_FALSE(OnMesh({10, 4, 10}, 0.5f));
}
}  // namespace
