// A navigation cache file is outside input: a tampered one, even with its checksum made to match, is
// refused before Detour reads it and the mesh is baked again; the tiles Detour walks are always its own
// build of the file's layers; a surface's cache stays inside the user's cache folder.
#include <gtest/gtest.h>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/internal/NavMeshDataContents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "tests/engine/nav/NavTest.h"
#include "tests/support/TempPath.h"

using namespace engine;
using nav_internal::NavMeshDataContents;

namespace {

class CacheTrustTest : public test_support::NavTest {
protected:
    static NavMeshBuildSettings Settings() {
        NavMeshBuildSettings s;
        s.voxelSize = 0.2f;
        s.tileSize = 32;
        s.buildThreads = 2;
        return s;
    }
    std::vector<NavMeshBuildSource> sources = {Floor(0, 20, 0, 20), Box({10, 1, 10}, {2, 2, 2}, 1)};
    std::filesystem::path dir = test_support::ProcessTempPath("navtrust");
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The cache file of the sources' bake.
    std::filesystem::path CacheFile() const {
        char name[40];
        std::snprintf(name, sizeof name, "navmesh-%016llx.bin",
                      static_cast<unsigned long long>(NavMeshBuilder::HashInputs(Settings(), sources, {})));
        return dir / name;
    }
};

dtTileCacheLayerHeader& LayerHeader(std::vector<unsigned char>& layer) {
    return *reinterpret_cast<dtTileCacheLayerHeader*>(layer.data());
}

TEST_F(CacheTrustTest, ATamperedFileIsRefusedAndBakedAgain) {
    auto good = NavMeshBuilder::BuildNavMeshData(Settings(), sources);
    ASSERT_NE(good, nullptr);
    ASSERT_GT(good->tileCount(), 1);
    // The checks pass every real bake.
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(good->Save(CacheFile().string()));
    std::string problem;
    auto read = NavMeshData::Read(CacheFile().string(), problem);
    ASSERT_NE(read, nullptr) << problem;
    // The file keeps the layers; its tiles are built from them, and are the baked ones.
    EXPECT_TRUE(read->contents().tiles == good->contents().tiles);
    EXPECT_EQ(read->polygonCount(), good->polygonCount());
    EXPECT_EQ(read->contents().maxPolysPerTile, good->contents().maxPolysPerTile);

    struct Case {
        const char* problem;
        std::function<void(NavMeshDataContents&)> tamper;
    };
    const Case cases[] = {
        {"a layer whose size does not match its header",
         [](auto& c) { LayerHeader(c.layers[0]).width += 1; }},
        {"a layer whose size does not match its header", [](auto& c) { c.layers[1].pop_back(); }},
        {"a layer of another format", [](auto& c) { LayerHeader(c.layers[0]).version += 1; }},
        {"a layer cell connected out of its layer",
         [](auto& c) {
             // The first cell's connection towards -x.
             const auto& h = LayerHeader(c.layers[0]);
             c.layers[0][dtAlign4(sizeof(dtTileCacheLayerHeader)) + 2 * h.width * h.height] |= 1;
         }},
        {"a layer whose connections do not match its cells",
         [](auto& c) {
             // A connected cell raised far above its neighbours: the heights part its region from theirs
             // while the connections still join them.
             auto& layer = c.layers[0];
             const auto& h = LayerHeader(layer);
             const std::size_t cells = std::size_t{h.width} * h.height;
             const std::size_t heights = dtAlign4(sizeof(dtTileCacheLayerHeader));
             for (std::size_t i = 0; i < cells; ++i)
                 if (layer[heights + 2 * cells + i] & 0xf) {
                     layer[heights + i] = static_cast<unsigned char>(layer[heights + i] < 128 ? 255 : 0);
                     return;
                 }
         }},
        {"a layer outside the tile grid", [](auto& c) { LayerHeader(c.layers[0]).ty = -1; }},
        {"two layers in one place", [](auto& c) { c.layers[1] = c.layers[0]; }},
        {"a layer with a bad usable region", [](auto& c) { LayerHeader(c.layers[0]).maxx = 255; }},
        {"a layer with bad bounds", [](auto& c) { LayerHeader(c.layers[0]).bmin[0] = 2e7f; }},
        {"a bad tile grid", [](auto& c) { c.tilesX = 0; }},
        {"a bad voxel or tile size", [](auto& c) { c.cellSize = NAN; }},
        {"bad agent sizes", [](auto& c) { c.walkableClimb = 1e30f; }},
        {"bounds outside the world", [](auto& c) { c.origin[0] = INFINITY; }},
        // Consistent in itself, but not what the settings bake.
        {"was baked with other settings", [](auto& c) { c.walkableRadius = 0.25f; }},
    };
    for (const Case& c : cases) {
        auto contents = std::make_unique<NavMeshDataContents>(good->contents());
        c.tamper(*contents);
        // Saving writes a checksum that matches the tampered contents.
        ASSERT_TRUE(NavMeshData(std::move(contents)).Save(CacheFile().string()));
        log.Clear();
        auto baked = NavMeshBuilder::BuildNavMeshDataCached(Settings(), sources, dir.string());
        ASSERT_NE(baked, nullptr) << c.problem;
        EXPECT_EQ(baked->polygonCount(), good->polygonCount());
        EXPECT_TRUE(log.Contains(
            LogType::Warning,
            "NavMeshBuilder: the cached mesh '" + CacheFile().string() + "' " +
                (c.problem[0] == 'w' ? std::string(c.problem)
                                     : "is not a usable navigation mesh (" + std::string(c.problem) + ")") +
                "; it is baked again."))
            << c.problem << "\n"
            << (log.Entries().empty() ? "" : log.Entries().back().message);
        // The file holds the good bake again.
        EXPECT_NE(NavMeshData::Read(CacheFile().string(), problem), nullptr) << c.problem << ": " << problem;
    }
}

class CacheFolderTest : public test_support::NavTest {
protected:
    NavMeshSurface* Surface(const std::string& cacheDirectory) {
        GameObject* ground = Make("ground");
        ground->SetStatic(true);
        ground->transform()->SetPosition({5, -0.5f, 5});
        ground->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
        GameObject* holder = Make("Navigation");
        holder->SetActive(false);
        auto* s = holder->AddComponent<NavMeshSurface>();
        s->voxelSize = 0.2f;
        s->tileSize = 32;
        s->cacheDirectory = cacheDirectory;
        return s;
    }
    std::filesystem::path cacheRoot = Application::temporaryCachePath();
};

TEST_F(CacheFolderTest, TheCacheStaysInTheUsersCacheFolder) {
    const std::string name = test_support::ProcessTempPath("navfolder").filename().string();
    NavMeshSurface* inside = Surface(name + "/meshes");
    EXPECT_EQ(inside->DataProblem(), "");
    inside->gameObject()->SetActive(true);
    ASSERT_NE(inside->navMeshData(), nullptr);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cacheRoot / name / "meshes"),
                            std::filesystem::directory_iterator()),
              1);
    std::filesystem::remove_all(cacheRoot / name);

    const auto outside = std::filesystem::temp_directory_path() / (name + "-outside");
    for (const std::string& path :
         {outside.string(), "../" + name + "-outside", "a/../../" + name + "-outside"}) {
        log.Clear();
        NavMeshSurface* surface = Surface(path);
        EXPECT_EQ(surface->DataProblem(), "the navigation mesh cannot be baked: the cache directory '" +
                                              path +
                                              "' is not a folder inside the user's cache folder (no absolute "
                                              "path, no '..')");
        surface->gameObject()->SetActive(true);
        EXPECT_NE(surface->navMeshData(), nullptr) << "it bakes without a cache";
        EXPECT_TRUE(log.Contains(LogType::Error, "NavMeshSurface on 'Navigation': the cache directory '" +
                                                     path +
                                                     "' is not a folder inside the user's cache folder (no "
                                                     "absolute path, no '..'); it bakes without a cache."))
            << path;
        surface->gameObject()->SetActive(false);
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_FALSE(std::filesystem::exists(cacheRoot.parent_path() / (name + "-outside")));
}

TEST_F(CacheFolderTest, SettingsThatCannotBakeAreNamed) {
    const std::pair<std::function<void(NavMeshSurface&)>, std::string> cases[] = {
        {[](auto& s) { s.voxelSize = NAN; }, "the voxel size must not be negative"},
        {[](auto& s) { s.voxelSize = -1; }, "the voxel size must not be negative"},
        {[](auto& s) { s.voxelSize = 1e-30f; }, "the voxel size is too small for the agent's size"},
        {[](auto& s) { s.tileSize = 0; }, "the tile size must be from 16 to 200 voxels"},
        {[](auto& s) { s.agentRadius = INFINITY; }, "the agent radius must be above 0"},
        {[](auto& s) { s.agentSlope = 90; }, "the agent slope must be from 0 to 90 degrees"},
        {[](auto& s) { s.voxelSize = 0.002f; },
         "the tile size and the agent radius in voxels leave no room for "
         "the tile border"},
    };
    for (const auto& [change, problem] : cases) {
        NavMeshSurface* surface = Surface("");
        change(*surface);
        EXPECT_EQ(surface->DataProblem(), "the navigation mesh cannot be baked: " + problem);
    }
}

}  // namespace
