#include "engine/nav/internal/CacheCheck.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <tuple>

namespace engine::nav_internal {
namespace {

// Sizes in 64 bits: counts from a file may be anything.
std::uint64_t Aligned(std::uint64_t size) {
    return (size + 3) & ~std::uint64_t{3};
}

bool Finite(const float* values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (!std::isfinite(values[i]))
            return false;
    return true;
}

bool PowerOfTwo(int v) {
    return v > 0 && (v & (v - 1)) == 0;
}

int Log2(int pow2) {
    int bits = 0;
    while ((1 << bits) < pow2)
        ++bits;
    return bits;
}

template <typename T>
const T* At(const std::vector<unsigned char>& data, std::uint64_t offset) {
    return reinterpret_cast<const T*>(data.data() + offset);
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
    if (!Finite(h.bmin, 3) || !Finite(h.bmax, 3))
        return "a layer with bad bounds";
    // The builder follows a cell's connections to its neighbours without checking them: none may lead out.
    const unsigned char* cons = data.data() + headerSize + cells * 2;
    for (int y = 0; y < h.height; ++y) {
        for (int x = 0; x < h.width; ++x) {
            const unsigned char con = cons[x + y * h.width] & 0xf;
            // Directions 0 to 3: -x, +y, +x, -y.
            if (((con & 1) && x == 0) || ((con & 2) && y == h.height - 1) ||
                ((con & 4) && x == h.width - 1) || ((con & 8) && y == 0))
                return "a layer cell connected out of its layer";
        }
    }
    return nullptr;
}

const char* TileProblem(const std::vector<unsigned char>& data, const NavMeshDataContents& c,
                        std::set<Place>& places, int& polygons) {
    if (data.size() < sizeof(dtMeshHeader))
        return "a tile shorter than its header";
    const auto& h = *At<dtMeshHeader>(data, 0);
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION)
        return "a tile of another format";
    if (h.x < 0 || h.x >= c.tilesX || h.y < 0 || h.y >= c.tilesZ || h.layer < 0 || h.layer > 255)
        return "a tile outside the tile grid";
    if (!places.emplace(h.x, h.y, h.layer).second)
        return "two tiles in one place";
    // The baked tiles have no off-mesh connections; the link list needs one entry at least.
    if (h.polyCount < 1 || h.polyCount > c.maxPolysPerTile || h.vertCount < 3 || h.vertCount > 0xffff ||
        h.maxLinkCount < 1 || h.detailMeshCount != h.polyCount || h.detailVertCount < 0 ||
        h.detailTriCount < 0 || h.bvNodeCount < 0 || h.offMeshConCount != 0 || h.offMeshBase != h.polyCount)
        return "a tile with bad counts";
    const std::uint64_t verts = Aligned(Aligned(sizeof(dtMeshHeader)));
    const std::uint64_t polys =
        verts + Aligned(std::uint64_t{sizeof(float)} * 3 * std::uint64_t(h.vertCount));
    const std::uint64_t links = polys + Aligned(std::uint64_t{sizeof(dtPoly)} * std::uint64_t(h.polyCount));
    const std::uint64_t details =
        links + Aligned(std::uint64_t{sizeof(dtLink)} * std::uint64_t(h.maxLinkCount));
    const std::uint64_t detailVerts =
        details + Aligned(std::uint64_t{sizeof(dtPolyDetail)} * std::uint64_t(h.detailMeshCount));
    const std::uint64_t detailTris =
        detailVerts + Aligned(std::uint64_t{sizeof(float)} * 3 * std::uint64_t(h.detailVertCount));
    const std::uint64_t nodes = detailTris + Aligned(std::uint64_t{4} * std::uint64_t(h.detailTriCount));
    const std::uint64_t end = nodes + Aligned(std::uint64_t{sizeof(dtBVNode)} * std::uint64_t(h.bvNodeCount));
    if (end != data.size())
        return "a tile whose size does not match its header";
    if (!Finite(h.bmin, 3) || !Finite(h.bmax, 3) || !std::isfinite(h.walkableHeight) ||
        !std::isfinite(h.walkableRadius) || !std::isfinite(h.walkableClimb) ||
        !std::isfinite(h.bvQuantFactor))
        return "a tile with bad bounds";
    if (!Finite(At<float>(data, verts), std::size_t(h.vertCount) * 3) ||
        !Finite(At<float>(data, detailVerts), std::size_t(h.detailVertCount) * 3))
        return "a tile with a vertex that is not a number";

    const auto* poly = At<dtPoly>(data, polys);
    const auto* detail = At<dtPolyDetail>(data, details);
    const unsigned char* tris = data.data() + detailTris;
    for (int i = 0; i < h.polyCount; ++i) {
        const dtPoly& p = poly[i];
        if (p.vertCount < 3 || p.vertCount > DT_VERTS_PER_POLYGON || p.getType() != DT_POLYTYPE_GROUND)
            return "a tile with a bad polygon";
        for (int j = 0; j < p.vertCount; ++j) {
            if (p.verts[j] >= h.vertCount)
                return "a polygon with a vertex outside its tile";
            const unsigned short nei = p.neis[j];
            if (nei != 0 && !(nei & DT_EXT_LINK) && nei > h.polyCount)
                return "a polygon with a neighbour outside its tile";
        }
        const dtPolyDetail& d = detail[i];
        if (std::uint64_t{d.vertBase} + d.vertCount > std::uint64_t(h.detailVertCount) ||
            std::uint64_t{d.triBase} + d.triCount > std::uint64_t(h.detailTriCount))
            return "a polygon whose detail lies outside its tile";
        for (unsigned int t = d.triBase; t < d.triBase + d.triCount; ++t)
            for (int k = 0; k < 3; ++k)
                if (tris[t * 4 + k] >= p.vertCount + d.vertCount)
                    return "a detail triangle with a vertex outside its polygon";
    }
    const auto* node = At<dtBVNode>(data, nodes);
    for (int n = 0; n < h.bvNodeCount; ++n) {
        const int i = node[n].i;
        if (i >= 0 ? i >= h.polyCount : (i == INT32_MIN || std::int64_t{n} - i > h.bvNodeCount))
            return "a tile whose search tree leads outside it";
    }
    polygons += h.polyCount;
    return nullptr;
}

}  // namespace

const char* ContentsProblem(const NavMeshDataContents& c) {
    // Detour turns positions into tile numbers (whole numbers) from the origin and the tile width: both
    // must keep that in range for any point of the world.
    constexpr float kWorld = 1e6f;
    const auto inWorld = [](const float* v) {
        return Finite(v, 3) && std::fabs(v[0]) <= kWorld && std::fabs(v[1]) <= kWorld &&
               std::fabs(v[2]) <= kWorld;
    };
    if (!inWorld(&c.bounds.center.x) || !inWorld(&c.bounds.extents.x) || !inWorld(c.origin))
        return "bounds outside the world";
    if (!(c.cellSize >= 1e-3f && c.cellSize <= 1e3f) || !(c.cellHeight >= 1e-3f && c.cellHeight <= 1e3f) ||
        c.tileSize < 1 || c.tileSize > 255)
        return "a bad voxel or tile size";
    if (!(c.walkableHeight >= 0.0f) || !(c.walkableRadius >= 0.0f) || !(c.walkableClimb >= 0.0f) ||
        !(c.maxSimplificationError >= 0.0f) || !std::isfinite(c.walkableHeight) ||
        !std::isfinite(c.walkableRadius) || !std::isfinite(c.walkableClimb) ||
        !std::isfinite(c.maxSimplificationError))
        return "bad agent sizes";
    // Polygon references hold the tile and the polygon index in 22 bits, leaving 10 for the salt.
    if (c.tilesX < 1 || c.tilesZ < 1 || std::int64_t{c.tilesX} * c.tilesZ > (1 << 22) ||
        !PowerOfTwo(c.maxTiles) || !PowerOfTwo(c.maxPolysPerTile) ||
        Log2(c.maxTiles) + Log2(c.maxPolysPerTile) > 22 || c.layers.size() > std::size_t(c.maxTiles) ||
        c.tiles.size() > c.layers.size())
        return "a bad tile grid";
    std::set<Place> places;
    for (const auto& layer : c.layers)
        if (const char* problem = LayerProblem(layer, c, places))
            return problem;
    places.clear();
    int polygons = 0;
    for (const auto& tile : c.tiles)
        if (const char* problem = TileProblem(tile, c, places, polygons))
            return problem;
    if (polygons != c.polygonCount)
        return "a polygon count that does not match its tiles";
    return nullptr;
}

}  // namespace engine::nav_internal
