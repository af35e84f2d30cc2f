#include "engine/nav/internal/TileRebuild.h"

#include <recastnavigation/DetourCommon.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/nav/internal/DetourSupport.h"

namespace engine::nav_internal {
namespace {

unsigned int NextPow2(unsigned int v) {
    unsigned int p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

int Log2(unsigned int pow2) {
    int bits = 0;
    while ((1u << bits) < pow2)
        ++bits;
    return bits;
}

}  // namespace

bool AddressTiles(NavMeshDataContents& c, int mostPolygons) {
    const unsigned int maxTiles = NextPow2(static_cast<unsigned int>(std::max<size_t>(1, c.layers.size())));
    const int tileBits = Log2(maxTiles);
    const int neededPolyBits = Log2(NextPow2(static_cast<unsigned int>(std::max(1, mostPolygons))));
    if (tileBits + neededPolyBits > 22)
        return false;
    c.maxTiles = static_cast<int>(maxTiles);
    c.maxPolysPerTile = 1 << std::min(22 - tileBits, neededPolyBits + 2);
    return true;
}

bool RebuildTiles(NavMeshDataContents& c, int threads, std::string& problem) {
    dtTileCacheParams params{};
    dtVcopy(params.orig, c.origin);
    params.cs = c.cellSize;
    params.ch = c.cellHeight;
    params.width = c.tileSize;
    params.height = c.tileSize;
    params.walkableHeight = c.walkableHeight;
    params.walkableRadius = c.walkableRadius;
    params.walkableClimb = c.walkableClimb;
    params.maxSimplificationError = c.maxSimplificationError;

    const int count = static_cast<int>(c.layers.size());
    std::vector<std::vector<unsigned char>> tiles(c.layers.size());
    std::vector<int> polygons(c.layers.size(), 0);
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    const auto work = [&] {
        for (int i = next++; i < count && !failed; i = next++)
            if (!BuildTileFromLayer(params, c.layers[static_cast<size_t>(i)], tiles[static_cast<size_t>(i)],
                                    polygons[static_cast<size_t>(i)]))
                failed = true;
    };
    threads = threads > 0 ? threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::clamp(threads, 1, std::max(1, count / 16));
    std::vector<std::thread> pool;
    for (int i = 1; i < threads; ++i)
        pool.emplace_back(work);
    work();
    for (auto& thread : pool)
        thread.join();
    if (failed) {
        problem = "a layer that does not build";
        return false;
    }
    c.tiles.clear();
    c.polygonCount = 0;
    int mostPolygons = 1;
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (!tiles[i].empty())
            c.tiles.push_back(std::move(tiles[i]));
        c.polygonCount += polygons[i];
        mostPolygons = std::max(mostPolygons, polygons[i]);
    }
    if (!AddressTiles(c, mostPolygons)) {
        problem = "more tiles and polygons than polygon references can address";
        return false;
    }
    return true;
}

}  // namespace engine::nav_internal
