// A navigation cache file: refused, or installed, searched and carved (which rebuilds tiles from its
// layers) without Detour reading past what the file holds.
#include <cstring>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/internal/Fnv1a.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {
namespace {

engine::Runtime& World() {
    static engine::Runtime* runtime = [] {
        auto* r = new engine::Runtime();
        r->MakeCurrent();
        engine::Debug::SetConsoleEnabled(false);
        return r;
    }();
    return *runtime;
}

}  // namespace

void RunNavigationCache(const std::uint8_t* data, std::size_t size) {
    engine::Runtime& runtime = World();
    // The file ends in a check of the rest; a tampered file may carry a matching one, so the input gets
    // one too (else nearly every input would stop at the check).
    std::vector<unsigned char> bytes(data, data + size);
    if (bytes.size() >= sizeof(std::uint64_t)) {
        engine::nav_internal::Fnv1a check;
        check.Bytes(bytes.data(), bytes.size() - sizeof(std::uint64_t));
        const std::uint64_t hash = check.hash();
        std::memcpy(bytes.data() + bytes.size() - sizeof(hash), &hash, sizeof(hash));
    }
    std::string problem;
    auto mesh = engine::NavMeshData::FromBytes(bytes, problem);
    if (!mesh) {
        if (problem.empty())
            Fail("a refused mesh without a reason");
        return;
    }
    if (!engine::NavMesh::AddNavMeshData(mesh))
        return;
    const engine::Bounds bounds = mesh->sourceBounds();
    const engine::Vector3 low = bounds.min(), high = bounds.max(), center = bounds.center;
    engine::NavMeshHit hit;
    engine::NavMesh::SamplePosition(center, hit, 50.0f, engine::NavMesh::AllAreas);
    engine::NavMeshPath path;
    engine::NavMesh::CalculatePath(low, high, engine::NavMesh::AllAreas, path);
    engine::NavMesh::Raycast(low, high, hit, engine::NavMesh::AllAreas);
    engine::NavMesh::FindClosestEdge(center, hit, engine::NavMesh::AllAreas);
    engine::NavMesh::SampleRandomPosition(center, 20.0f, hit, engine::NavMesh::AllAreas);
    // A carving obstacle makes the tile cache rebuild the tiles it touches from their layers.
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    crate->transform()->SetPosition(center);
    auto* obstacle = crate->AddComponent<engine::NavMeshObstacle>();
    obstacle->size = engine::Vector3(4, 2, 4);
    obstacle->carving = true;
    obstacle->carveOnlyStationary = false;
    for (int frame = 0; frame < 3; ++frame)
        runtime.Step(0.1f);
    engine::NavMesh::CalculatePath(low, center, engine::NavMesh::AllAreas, path);
    engine::Object::DestroyImmediate(crate);
    engine::NavMesh::RemoveAllNavMeshData();
}

void MakeNavigationCacheSeeds(const std::filesystem::path& folder) {
    // A small yard: a floor, a wall with a gap, a block and a raised platform over several tiles.
    const auto box = [](engine::Vector3 center, engine::Vector3 size, int area = 0) {
        engine::NavMeshBuildSource s;
        s.shape = engine::NavMeshBuildSourceShape::Box;
        s.transform = engine::Matrix4x4::TRS(center, engine::Quaternion::identity, engine::Vector3::one);
        s.size = size;
        s.area = area;
        return s;
    };
    engine::NavMeshBuildSettings settings;
    settings.voxelSize = 0.3f;
    settings.tileSize = 32;
    settings.buildThreads = 1;
    auto mesh = engine::NavMeshBuilder::BuildNavMeshData(
        settings, {box({10, -0.5f, 10}, {20, 1, 20}), box({10, 1, 6}, {14, 2, 0.5f}, 1),
                   box({4, 1, 14}, {3, 2, 3}, 1), box({15, 0.3f, 15}, {4, 0.6f, 4})});
    if (!mesh || !mesh->Save((folder / "yard.bin").string()))
        Fail("the seed mesh could not be baked");
}

}  // namespace fuzz
