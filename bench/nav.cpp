// Navigation over a generated 400 m city: the bake, 300 agents walking across it (cost of one frame at
// 50 frames per second, one agent tick each), and path queries, each beside bare Detour doing the same work
// on the same tiles as the floor.
#include <benchmark/benchmark.h>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourPathCorridor.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/RandomGenerator.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/internal/DetourSupport.h"
#include "engine/nav/internal/NavMeshDataContents.h"
#include "tests/engine/nav/SyntheticCity.h"

namespace {

using namespace engine;

constexpr int kAgents = 300;
constexpr float kFrame = 0.02f;

const std::vector<NavMeshBuildSource>& CitySources() {
    static const std::vector<NavMeshBuildSource> sources = test_support::SyntheticCity{}.Sources();
    return sources;
}

const std::shared_ptr<NavMeshData>& CityMesh() {
    static const std::shared_ptr<NavMeshData> data = NavMeshBuilder::BuildNavMeshData({}, CitySources());
    return data;
}

// A random point of the city's mesh (streets or sidewalks).
Vector3 RandomPoint(RandomGenerator& random) {
    for (;;) {
        NavMeshHit hit;
        Vector3 p(random.Range(-195.0f, 195.0f), 0.0f, random.Range(-195.0f, 195.0f));
        if (NavMesh::SamplePosition(p, hit, 5.0f, NavMesh::AllAreas))
            return hit.position;
    }
}

// The same tiles in a bare Detour mesh.
struct BareDetour {
    dtNavMesh* mesh = dtAllocNavMesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    dtQueryFilter filter;
    explicit BareDetour(const nav_internal::NavMeshDataContents& c) {
        dtNavMeshParams params{};
        dtVcopy(params.orig, c.origin);
        params.tileWidth = params.tileHeight = static_cast<float>(c.tileSize) * c.cellSize;
        params.maxTiles = c.maxTiles;
        params.maxPolys = c.maxPolysPerTile;
        mesh->init(&params);
        for (const auto& tile : c.tiles) {
            auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
            std::memcpy(copy, tile.data(), tile.size());
            mesh->addTile(copy, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr);
        }
        query->init(mesh, 16384);
    }
    ~BareDetour() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
    dtPolyRef Nearest(const Vector3& p, float* out) const {
        const float center[3] = {p.x, p.y, p.z}, extents[3] = {2, 4, 2};
        dtPolyRef ref = 0;
        query->findNearestPoly(center, extents, &filter, &ref, out);
        return ref;
    }
};

// One frame at 50 frames per second: one agent tick for 300 agents; an agent that arrives is sent to a new
// random point of the city (that cost is in the frame, as in the game).
void BM_AgentsFrame(benchmark::State& state) {
    Runtime runtime;
    Debug::SetConsoleEnabled(false);
    NavMesh::AddNavMeshData(CityMesh());
    RandomGenerator random(11);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        GameObject* o = GameObject::Create("walker");
        o->transform()->SetPosition(RandomPoint(random));
        auto* agent = o->AddComponent<NavMeshAgent>();
        agent->SetDestination(RandomPoint(random));
        agents.push_back(agent);
    }
    long long replans = 0;
    auto frame = [&] {
        runtime.Step(kFrame);
        for (NavMeshAgent* a : agents) {
            if (!a->pathPending() && (!a->hasPath() || a->remainingDistance() <= 0.0f)) {
                a->SetDestination(RandomPoint(random));
                ++replans;
            }
        }
    };
    for (int i = 0; i < 50; ++i)
        frame();
    replans = 0;
    for (auto _ : state)
        frame();
    state.counters["agents"] = kAgents;
    state.counters["paths/frame"] = static_cast<double>(replans) / static_cast<double>(state.iterations());
    Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_AgentsFrame)->Unit(benchmark::kMicrosecond);

// The floor: 300 bare Detour corridors doing an agent's work per tick (corners, a step along them, a new
// path on arrival).
void BM_BareDetourFrame(benchmark::State& state) {
    Runtime runtime;
    NavMesh::AddNavMeshData(CityMesh());
    BareDetour detour(CityMesh()->contents());
    RandomGenerator random(11);
    struct Walker {
        dtPathCorridor corridor;
        bool arrived = true;
    };
    std::vector<std::unique_ptr<Walker>> walkers;
    for (int i = 0; i < kAgents; ++i) {
        auto w = std::make_unique<Walker>();
        w->corridor.init(1024);
        float p[3];
        dtPolyRef ref = detour.Nearest(RandomPoint(random), p);
        w->corridor.reset(ref, p);
        walkers.push_back(std::move(w));
    }
    std::vector<dtPolyRef> path(1024);
    long long replans = 0;
    auto frame = [&] {
        for (auto& w : walkers) {
            if (w->arrived) {
                float end[3];
                dtPolyRef endRef = detour.Nearest(RandomPoint(random), end);
                int count = 0;
                detour.query->findPath(w->corridor.getFirstPoly(), endRef, w->corridor.getPos(), end,
                                       &detour.filter, path.data(), &count, 1024);
                w->corridor.setCorridor(end, path.data(), count);
                w->arrived = false;
                ++replans;
            }
            float corners[4 * 3];
            unsigned char flags[4];
            dtPolyRef polys[4];
            int n = w->corridor.findCorners(corners, flags, polys, 4, detour.query, &detour.filter);
            if (n == 0) {
                w->arrived = true;
                continue;
            }
            float dir[3];
            dtVsub(dir, &corners[0], w->corridor.getPos());
            dir[1] = 0;
            float d = dtVlen(dir);
            float step = std::min(d, 3.5f * kFrame);
            float next[3];
            dtVmad(next, w->corridor.getPos(), dir, d > 0 ? step / d : 0.0f);
            w->corridor.movePosition(next, detour.query, &detour.filter);
            if ((flags[n - 1] & DT_STRAIGHTPATH_END) && n == 1 && d <= step)
                w->arrived = true;
        }
    };
    for (int i = 0; i < 50; ++i)
        frame();
    replans = 0;
    for (auto _ : state)
        frame();
    state.counters["agents"] = kAgents;
    state.counters["paths/frame"] = static_cast<double>(replans) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BareDetourFrame)->Unit(benchmark::kMicrosecond);

// One path across the city: through the engine, and bare.
void BM_CalculatePath(benchmark::State& state) {
    Runtime runtime;
    NavMesh::AddNavMeshData(CityMesh());
    RandomGenerator random(5);
    std::vector<std::pair<Vector3, Vector3>> pairs;
    for (int i = 0; i < 256; ++i)
        pairs.emplace_back(RandomPoint(random), RandomPoint(random));
    NavMeshPath path;
    size_t i = 0;
    for (auto _ : state) {
        const auto& [a, b] = pairs[i++ % pairs.size()];
        NavMesh::CalculatePath(a, b, NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.corners().data());
    }
}
BENCHMARK(BM_CalculatePath)->Unit(benchmark::kMicrosecond);

void BM_BareDetourPath(benchmark::State& state) {
    Runtime runtime;
    NavMesh::AddNavMeshData(CityMesh());
    BareDetour detour(CityMesh()->contents());
    RandomGenerator random(5);
    std::vector<std::pair<Vector3, Vector3>> pairs;
    for (int i = 0; i < 256; ++i)
        pairs.emplace_back(RandomPoint(random), RandomPoint(random));
    std::vector<dtPolyRef> polys(1024);
    std::vector<float> corners(256 * 3);
    size_t i = 0;
    for (auto _ : state) {
        const auto& [a, b] = pairs[i++ % pairs.size()];
        float s[3], e[3];
        dtPolyRef startRef = detour.Nearest(a, s), endRef = detour.Nearest(b, e);
        int count = 0, ncorners = 0;
        detour.query->findPath(startRef, endRef, s, e, &detour.filter, polys.data(), &count, 1024);
        detour.query->findStraightPath(s, e, polys.data(), count, corners.data(), nullptr, nullptr, &ncorners,
                                       256);
        benchmark::DoNotOptimize(corners.data());
    }
}
BENCHMARK(BM_BareDetourPath)->Unit(benchmark::kMicrosecond);

// The bake of the city on one thread and on all cores (0).
void BM_BakeCity(benchmark::State& state) {
    NavMeshBuildSettings settings;
    settings.buildThreads = static_cast<int>(state.range(0));
    std::shared_ptr<NavMeshData> data;
    for (auto _ : state) {
        data = NavMeshBuilder::BuildNavMeshData(settings, CitySources());
        benchmark::DoNotOptimize(data);
    }
    state.counters["tiles"] = data ? data->tileCount() : 0;
    state.counters["polygons"] = data ? data->polygonCount() : 0;
}
BENCHMARK(BM_BakeCity)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Reading the baked city back from the cache and installing it.
void BM_LoadCachedCity(benchmark::State& state) {
    Runtime runtime;
    const std::string file = (std::filesystem::temp_directory_path() / "bench-nav-city.bin").string();
    CityMesh()->Save(file);
    for (auto _ : state) {
        auto data = NavMeshData::Load(file);
        NavMesh::AddNavMeshData(data);
        benchmark::DoNotOptimize(data);
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_LoadCachedCity)->Unit(benchmark::kMillisecond);

// Rebuilding every tile of the city from its layers, as the tile cache does for carved tiles.
void BM_RebuildCityTilesFromLayers(benchmark::State& state) {
    const nav_internal::NavMeshDataContents& c = CityMesh()->contents();
    dtTileCacheParams tcp{};
    dtVcopy(tcp.orig, c.origin);
    tcp.cs = c.cellSize;
    tcp.ch = c.cellHeight;
    tcp.width = tcp.height = c.tileSize;
    tcp.walkableHeight = c.walkableHeight;
    tcp.walkableRadius = c.walkableRadius;
    tcp.walkableClimb = c.walkableClimb;
    tcp.maxSimplificationError = c.maxSimplificationError;
    tcp.maxTiles = c.maxTiles;
    for (auto _ : state) {
        int polygons = 0;
        for (const auto& layer : c.layers) {
            std::vector<unsigned char> tile;
            int count = 0;
            nav_internal::BuildTileFromLayer(tcp, layer, tile, count);
            polygons += count;
        }
        benchmark::DoNotOptimize(polygons);
    }
    state.counters["layers"] = static_cast<double>(c.layers.size());
}
BENCHMARK(BM_RebuildCityTilesFromLayers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
