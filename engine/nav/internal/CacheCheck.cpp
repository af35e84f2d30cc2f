#include "engine/nav/internal/CacheCheck.h"

#include <recastnavigation/DetourTileCacheBuilder.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <tuple>

namespace engine::nav_internal {
namespace {

// Sizes in 64 bits: counts from a file may be anything.
std::uint64_t Aligned(std::uint64_t size) {
    return (size + 3) & ~std::uint64_t{3};
}

// Detour turns positions into tile numbers (whole numbers) from the origin and the tile width: they stay
// in range for coordinates in the world.
constexpr float kWorld = 1e6f;

bool InWorld(const float* values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (!(std::fabs(values[i]) <= kWorld))
            return false;
    return true;
}

using Place = std::tuple<int, int, int>;

const char* LayerProblem(const std::vector<unsigned char>& data, const NavMeshDataContents& c,
                         std::set<Place>& places) {
    const std::uint64_t headerSize = Aligned(sizeof(dtTileCacheLayerHeader));
    if (data.size() < headerSize)
        return "a layer shorter than its header";
    dtTileCacheLayerHeader h;
    std::memcpy(&h, data.data(), sizeof h);
    if (h.magic != DT_TILECACHE_MAGIC || h.version != DT_TILECACHE_VERSION)
        return "a layer of another format";
    const std::uint64_t cells = std::uint64_t{h.width} * h.height;
    if (cells == 0 || data.size() != headerSize + cells * 3)
        return "a layer whose size does not match its header";
    if (h.tx < 0 || h.tx >= c.tilesX || h.ty < 0 || h.ty >= c.tilesZ || h.tlayer < 0 || h.tlayer > 255)
        return "a layer outside the tile grid";
    if (!places.emplace(h.tx, h.ty, h.tlayer).second)
        return "two layers in one place";
    if (h.minx > h.maxx || h.maxx >= h.width || h.miny > h.maxy || h.maxy >= h.height || h.hmin > h.hmax)
        return "a layer with a bad usable region";
    if (!InWorld(h.bmin, 3) || !InWorld(h.bmax, 3))
        return "a layer with bad bounds";
    // The builder follows a cell's connections to its neighbours without checking them: none may lead out.
    // Its regions come from the heights and its outlines from the connections, and where the two disagree
    // it builds polygons from outlines that cross themselves and reads past its vertices. A baked layer
    // connects two cells both ways, both walkable, no further apart in height than the agent climbs.
    const unsigned char* heights = data.data() + headerSize;
    const unsigned char* areas = heights + cells;
    const unsigned char* cons = areas + cells;
    const int climb = static_cast<int>(c.walkableClimb / c.cellHeight);
    constexpr int kStepX[4] = {-1, 0, 1, 0};
    constexpr int kStepY[4] = {0, 1, 0, -1};
    for (int y = 0; y < h.height; ++y) {
        for (int x = 0; x < h.width; ++x) {
            const int cell = x + y * h.width;
            const unsigned char con = cons[cell] & 0xf;
            // Directions 0 to 3: -x, +y, +x, -y.
            for (int dir = 0; dir < 4; ++dir) {
                if (!(con & (1 << dir)))
                    continue;
                const int nx = x + kStepX[dir], ny = y + kStepY[dir];
                if (nx < 0 || ny < 0 || nx >= h.width || ny >= h.height)
                    return "a layer cell connected out of its layer";
                const int other = nx + ny * h.width;
                if (!(cons[other] & (1 << ((dir + 2) & 3))) || areas[cell] == DT_TILECACHE_NULL_AREA ||
                    areas[other] == DT_TILECACHE_NULL_AREA ||
                    std::abs(heights[cell] - heights[other]) > climb)
                    return "a layer whose connections do not match its cells";
            }
        }
    }
    return nullptr;
}

}  // namespace

const char* ContentsProblem(const NavMeshDataContents& c) {
    if (!InWorld(&c.bounds.center.x, 3) || !InWorld(&c.bounds.extents.x, 3) || !InWorld(c.origin, 3))
        return "bounds outside the world";
    if (!(c.cellSize >= 1e-3f && c.cellSize <= 1e3f) || !(c.cellHeight >= 1e-3f && c.cellHeight <= 1e3f) ||
        c.tileSize < 1 || c.tileSize > 255)
        return "a bad voxel or tile size";
    // The builder counts the agent's size in voxels, as whole numbers.
    const auto agentSize = [](float v) { return v >= 0.0f && v <= 1e3f; };
    if (!agentSize(c.walkableHeight) || !agentSize(c.walkableRadius) || !agentSize(c.walkableClimb) ||
        !agentSize(c.maxSimplificationError))
        return "bad agent sizes";
    if (c.tilesX < 1 || c.tilesZ < 1 || std::int64_t{c.tilesX} * c.tilesZ > (1 << 22))
        return "a bad tile grid";
    std::set<Place> places;
    for (const auto& layer : c.layers)
        if (const char* problem = LayerProblem(layer, c, places))
            return problem;
    return nullptr;
}

}  // namespace engine::nav_internal
