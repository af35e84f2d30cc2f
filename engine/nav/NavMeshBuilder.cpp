#include "engine/nav/NavMeshBuilder.h"

#include <recastnavigation/DetourNavMesh.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshModifierVolume.h"
#include "engine/nav/internal/DetourSupport.h"
#include "engine/nav/internal/Fnv1a.h"
#include "engine/nav/internal/NavMeshDataContents.h"
#include "engine/nav/internal/TileBaker.h"
#include "engine/nav/internal/TileRebuild.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"

namespace engine {
namespace {

using nav_internal::BakeConfig;
using nav_internal::BakedLayer;
using nav_internal::BakeInput;
using nav_internal::BakeVolume;

// The version of the baked format and of the bake itself; a change makes cached meshes stale.
constexpr std::uint32_t kBakeVersion = 1;

float VoxelSize(const NavMeshBuildSettings& s) {
    return s.voxelSize > 0.0f ? s.voxelSize : s.agentRadius / 3.0f;
}

bool ValidSettings(const NavMeshBuildSettings& s) {
    const std::string problem = NavMeshBuilder::SettingsProblem(s);
    if (!problem.empty())
        Debug::LogErrorFormat("NavMeshBuilder: {0}.", problem);
    return problem.empty();
}

// Local box faces with outward winding: for normal n the in-plane axes u, v satisfy cross(u, v) = n.
void AddBox(const Matrix4x4& m, const Vector3& size, BakeInput& in, Bounds* bounds, bool& first) {
    const Vector3 h = size * 0.5f;
    const bool mirrored = m.determinant() < 0.0f;
    const Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
    for (int axis = 0; axis < 3; ++axis) {
        for (int sign : {1, -1}) {
            Vector3 n = axes[axis] * static_cast<float>(sign);
            Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            if (sign < 0)
                std::swap(u, v);
            Vector3 c = Vector3::Scale(n, h);
            Vector3 hu = Vector3::Scale(u, h), hv = Vector3::Scale(v, h);
            Vector3 quad[4] = {c - hu - hv, c + hu - hv, c + hu + hv, c - hu + hv};
            int base = static_cast<int>(in.vertices.size() / 3);
            for (const Vector3& p : quad) {
                Vector3 w = m.MultiplyPoint3x4(p);
                in.vertices.insert(in.vertices.end(), {w.x, w.y, w.z});
                if (first) {
                    *bounds = Bounds(w, Vector3::zero);
                    first = false;
                } else {
                    bounds->Encapsulate(w);
                }
            }
            int tris[2][3] = {{0, 1, 2}, {0, 2, 3}};
            for (auto& t : tris) {
                if (mirrored)
                    std::swap(t[1], t[2]);
                in.triangles.insert(in.triangles.end(), {base + t[0], base + t[1], base + t[2]});
            }
        }
    }
}

// Marks each triangle walkable (its source's area) when its slope allows, else not walkable.
void MarkTriangles(BakeInput& in, size_t firstTriangle, unsigned char area, float minNormalY) {
    for (size_t t = firstTriangle; t < in.triangles.size() / 3; ++t) {
        const float* a = &in.vertices[static_cast<size_t>(in.triangles[t * 3]) * 3];
        const float* b = &in.vertices[static_cast<size_t>(in.triangles[t * 3 + 1]) * 3];
        const float* c = &in.vertices[static_cast<size_t>(in.triangles[t * 3 + 2]) * 3];
        Vector3 n = Vector3::Cross(Vector3(b[0] - a[0], b[1] - a[1], b[2] - a[2]),
                                   Vector3(c[0] - a[0], c[1] - a[1], c[2] - a[2]));
        float len = n.magnitude();
        bool walkable = len > 0.0f && n.y / len > minNormalY;
        in.triangleAreas.push_back(walkable ? area : 0);
    }
}

bool AddMesh(const NavMeshBuildSource& s, size_t index, BakeInput& in, Bounds* bounds, bool& first) {
    const NavMeshSourceMesh* mesh = s.mesh.get();
    if (!mesh) {
        Debug::LogErrorFormat("NavMeshBuilder: source {0} is a mesh source without a mesh; it is left out.",
                              index);
        return false;
    }
    if (mesh->indices.size() % 3 != 0) {
        Debug::LogErrorFormat(
            "NavMeshBuilder: the mesh of source {0} has {1} indices, not a multiple of 3; it is left out.",
            index, mesh->indices.size());
        return false;
    }
    for (std::int32_t i : mesh->indices) {
        if (i < 0 || static_cast<size_t>(i) >= mesh->vertices.size()) {
            Debug::LogErrorFormat(
                "NavMeshBuilder: the mesh of source {0} has index {1} outside its {2} vertices; it is left "
                "out.",
                index, i, mesh->vertices.size());
            return false;
        }
    }
    const bool mirrored = s.transform.determinant() < 0.0f;
    int base = static_cast<int>(in.vertices.size() / 3);
    for (const Vector3& p : mesh->vertices) {
        Vector3 w = s.transform.MultiplyPoint3x4(p);
        in.vertices.insert(in.vertices.end(), {w.x, w.y, w.z});
        if (first) {
            *bounds = Bounds(w, Vector3::zero);
            first = false;
        } else {
            bounds->Encapsulate(w);
        }
    }
    for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
        int a = mesh->indices[t], b = mesh->indices[t + 1], c = mesh->indices[t + 2];
        if (mirrored)
            std::swap(b, c);
        in.triangles.insert(in.triangles.end(), {base + a, base + b, base + c});
    }
    return true;
}

// The outline of a modifier box on the ground plane: the convex hull of its corners seen from above.
BakeVolume MakeVolume(const NavMeshBuildSource& s, unsigned char detourArea) {
    Vector3 h = s.size * 0.5f;
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i) {
        Vector3 p((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        corners.push_back(s.transform.MultiplyPoint3x4(p));
    }
    BakeVolume v;
    v.detourArea = detourArea;
    v.minX = v.maxX = corners[0].x;
    v.minY = v.maxY = corners[0].y;
    v.minZ = v.maxZ = corners[0].z;
    for (const Vector3& p : corners) {
        v.minX = std::min(v.minX, p.x), v.maxX = std::max(v.maxX, p.x);
        v.minY = std::min(v.minY, p.y), v.maxY = std::max(v.maxY, p.y);
        v.minZ = std::min(v.minZ, p.z), v.maxZ = std::max(v.maxZ, p.z);
    }
    // Monotone chain on (x, z), counter-clockwise.
    std::sort(corners.begin(), corners.end(),
              [](const Vector3& a, const Vector3& b) { return a.x != b.x ? a.x < b.x : a.z < b.z; });
    auto cross = [](const Vector3& o, const Vector3& a, const Vector3& b) {
        return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
    };
    std::vector<Vector3> hull(16);
    size_t k = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], corners[i]) <= 0.0f)
            --k;
        hull[k++] = corners[i];
    }
    for (size_t i = corners.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], corners[i - 1]) <= 0.0f)
            --k;
        hull[k++] = corners[i - 1];
    }
    hull.resize(k > 1 ? k - 1 : k);
    for (const Vector3& p : hull)
        v.outline.insert(v.outline.end(), {p.x, 0.0f, p.z});
    return v;
}

// True when a mesh's grid and agent are those the settings bake.
bool BakedWith(const nav_internal::NavMeshDataContents& c, const NavMeshBuildSettings& s) {
    const float cs = VoxelSize(s);
    return c.cellSize == cs && c.cellHeight == cs * 0.5f && c.tileSize == s.tileSize &&
           c.walkableHeight == s.agentHeight && c.walkableRadius == s.agentRadius &&
           c.walkableClimb == s.agentClimb && c.maxSimplificationError == BakeConfig().maxSimplificationError;
}

}  // namespace

std::string NavMeshBuilder::SettingsProblem(const NavMeshBuildSettings& s) {
    if (!(s.agentRadius > 0.0f && std::isfinite(s.agentRadius)))
        return "the agent radius must be above 0";
    if (!(s.agentHeight > 0.0f && std::isfinite(s.agentHeight)))
        return "the agent height must be above 0";
    if (!(s.agentSlope >= 0.0f && s.agentSlope < 90.0f))
        return "the agent slope must be from 0 to 90 degrees";
    if (!(s.agentClimb >= 0.0f && std::isfinite(s.agentClimb)))
        return "the agent climb must not be negative";
    if (!(s.voxelSize >= 0.0f && std::isfinite(s.voxelSize)))
        return "the voxel size must not be negative";
    if (s.tileSize < 16 || s.tileSize > 200)
        return "the tile size must be from 16 to 200 voxels";
    const float cs = VoxelSize(s);
    // The agent's sizes in voxels are whole numbers of Recast's.
    constexpr float kMostVoxels = 10000.0f;
    if (!(cs > 0.0f) || s.agentRadius / cs > kMostVoxels || s.agentHeight / (cs * 0.5f) > kMostVoxels ||
        s.agentClimb / (cs * 0.5f) > kMostVoxels)
        return "the voxel size is too small for the agent's size";
    // A tile with its border must fit the tile cache's 255 cells.
    if (s.tileSize + 2 * (static_cast<int>(std::ceil(s.agentRadius / cs)) + 3) > 255)
        return "the tile size and the agent radius in voxels leave no room for the tile border";
    return {};
}

std::uint64_t NavMeshBuilder::HashInputs(const NavMeshBuildSettings& settings,
                                         const std::vector<NavMeshBuildSource>& sources,
                                         const Bounds& bounds) {
    nav_internal::Fnv1a h;
    h.Value(kBakeVersion);
    h.Value(settings.agentRadius);
    h.Value(settings.agentHeight);
    h.Value(settings.agentSlope);
    h.Value(settings.agentClimb);
    h.Value(settings.voxelSize);
    h.Value(settings.tileSize);
    h.Value(bounds.center);
    h.Value(bounds.extents);
    for (const NavMeshBuildSource& s : sources) {
        h.Value(s.shape);
        h.Value(s.transform);
        h.Value(s.size);
        h.Value(s.area);
        if (s.shape == NavMeshBuildSourceShape::Mesh && s.mesh) {
            h.Value(s.mesh->vertices.size());
            h.Bytes(s.mesh->vertices.data(), s.mesh->vertices.size() * sizeof(Vector3));
            h.Value(s.mesh->indices.size());
            h.Bytes(s.mesh->indices.data(), s.mesh->indices.size() * sizeof(std::int32_t));
        }
    }
    return h.hash();
}

std::shared_ptr<NavMeshData> NavMeshBuilder::BuildNavMeshData(const NavMeshBuildSettings& settings,
                                                              const std::vector<NavMeshBuildSource>& sources,
                                                              const Bounds& requestedBounds) {
    if (!ValidSettings(settings))
        return nullptr;
    const float cs = VoxelSize(settings);
    const float ch = cs * 0.5f;
    const float minNormalY = std::cos(settings.agentSlope * 3.14159265f / 180.0f);

    // Geometry in world space, each source checked on its own.
    BakeInput input;
    std::vector<std::pair<int, BakeVolume>> volumes;
    std::vector<BakeVolume> solids;
    Bounds bounds;
    bool first = true;
    for (size_t i = 0; i < sources.size(); ++i) {
        const NavMeshBuildSource& s = sources[i];
        if (s.area < 0 || s.area >= nav_internal::kMaxAreas) {
            Debug::LogErrorFormat(
                "NavMeshBuilder: source {0} has area {1}, outside 0 to {2}; it is left out.", i, s.area,
                nav_internal::kMaxAreas - 1);
            continue;
        }
        const bool notWalkable = s.area == nav_internal::kNotWalkableArea;
        const unsigned char area = notWalkable ? 0 : nav_internal::DetourArea(s.area);
        size_t firstTriangle = input.triangles.size() / 3;
        switch (s.shape) {
            case NavMeshBuildSourceShape::Box: {
                AddBox(s.transform, s.size, input, &bounds, first);
                MarkTriangles(input, firstTriangle, area, minNormalY);
                // A box is solid: Recast sees only its faces, so the floor enclosed by its walls is cleared
                // (its top, a little higher, stays).
                BakeVolume solid = MakeVolume(s, 0);
                solid.minY -= ch;
                solid.maxY -= 2.0f * ch;
                if (solid.maxY > solid.minY)
                    solids.push_back(std::move(solid));
                break;
            }
            case NavMeshBuildSourceShape::Mesh:
                if (AddMesh(s, i, input, &bounds, first))
                    MarkTriangles(input, firstTriangle, area, minNormalY);
                break;
            case NavMeshBuildSourceShape::ModifierBox:
                volumes.emplace_back(s.area, MakeVolume(s, area));
                break;
        }
    }
    // Volumes of higher areas win where they overlap; "not walkable" volumes win over all.
    std::stable_sort(volumes.begin(), volumes.end(), [](const auto& a, const auto& b) {
        auto rank = [](int area) { return area == nav_internal::kNotWalkableArea ? 1000 : area; };
        return rank(a.first) < rank(b.first);
    });
    input.volumes = std::move(solids);
    for (auto& [area, v] : volumes)
        input.volumes.push_back(std::move(v));

    if (requestedBounds.extents != Vector3::zero)
        bounds = requestedBounds;
    if (first && requestedBounds.extents == Vector3::zero)
        bounds = Bounds(Vector3::zero, Vector3::zero);

    BakeConfig c;
    c.cellSize = cs;
    c.cellHeight = ch;
    c.tileSize = settings.tileSize;
    c.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / ch));
    c.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / ch));
    c.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cs));
    c.borderSize = c.walkableRadius + 3;
    c.agentHeight = settings.agentHeight;
    c.agentRadius = settings.agentRadius;
    c.agentClimb = settings.agentClimb;
    Vector3 lo = bounds.min(), hi = bounds.max();
    c.origin[0] = lo.x;
    c.origin[1] = lo.y - ch;
    c.origin[2] = lo.z;
    c.maxY = hi.y + settings.agentHeight;
    c.tilesX = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / c.tileWidth())));
    c.tilesZ = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / c.tileWidth())));

    // Each triangle goes to the bins of the tiles its outline (with the tile border) touches.
    input.bins.assign(static_cast<size_t>(c.tilesX) * static_cast<size_t>(c.tilesZ), {});
    const float border = static_cast<float>(c.borderSize) * cs;
    for (size_t t = 0; t < input.triangles.size() / 3; ++t) {
        float minX = 1e30f, maxX = -1e30f, minZ = 1e30f, maxZ = -1e30f;
        for (int k = 0; k < 3; ++k) {
            const float* p = &input.vertices[static_cast<size_t>(input.triangles[t * 3 + k]) * 3];
            minX = std::min(minX, p[0]), maxX = std::max(maxX, p[0]);
            minZ = std::min(minZ, p[2]), maxZ = std::max(maxZ, p[2]);
        }
        auto tileOf = [&](float v, float o, int count) {
            return std::clamp(static_cast<int>(std::floor((v - o) / c.tileWidth())), 0, count - 1);
        };
        if (maxX + border < c.origin[0] || maxZ + border < c.origin[2])
            continue;
        if (minX - border > c.origin[0] + c.tileWidth() * static_cast<float>(c.tilesX))
            continue;
        if (minZ - border > c.origin[2] + c.tileWidth() * static_cast<float>(c.tilesZ))
            continue;
        int x0 = tileOf(minX - border, c.origin[0], c.tilesX),
            x1 = tileOf(maxX + border, c.origin[0], c.tilesX);
        int z0 = tileOf(minZ - border, c.origin[2], c.tilesZ),
            z1 = tileOf(maxZ + border, c.origin[2], c.tilesZ);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                input.bins[static_cast<size_t>(z * c.tilesX + x)].push_back(static_cast<int>(t));
    }

    // Tiles are independent: bake them on worker threads, results kept in tile order.
    const int tileCount = c.tilesX * c.tilesZ;
    std::vector<std::vector<BakedLayer>> results(static_cast<size_t>(tileCount));
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        for (int t = next++; t < tileCount; t = next++) {
            if (!nav_internal::BakeTile(c, input, t % c.tilesX, t / c.tilesX,
                                        results[static_cast<size_t>(t)]))
                failed = true;
        }
    };
    int threads = settings.buildThreads > 0
                      ? settings.buildThreads
                      : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::clamp(threads, 1, tileCount);
    std::vector<std::thread> pool;
    for (int i = 1; i < threads; ++i)
        pool.emplace_back(work);
    work();
    for (auto& th : pool)
        th.join();
    if (failed) {
        Debug::LogError("NavMeshBuilder: Recast ran out of memory while baking a tile.");
        return nullptr;
    }

    auto contents = std::make_unique<nav_internal::NavMeshDataContents>();
    contents->bounds = bounds;
    contents->inputHash = HashInputs(settings, sources, requestedBounds);
    contents->origin[0] = c.origin[0];
    contents->origin[1] = c.origin[1];
    contents->origin[2] = c.origin[2];
    contents->cellSize = cs;
    contents->cellHeight = ch;
    contents->tileSize = c.tileSize;
    contents->tilesX = c.tilesX;
    contents->tilesZ = c.tilesZ;
    contents->walkableHeight = settings.agentHeight;
    contents->walkableRadius = settings.agentRadius;
    contents->walkableClimb = settings.agentClimb;
    contents->maxSimplificationError = c.maxSimplificationError;
    int mostPolygons = 1;
    for (auto& tile : results) {
        for (BakedLayer& layer : tile) {
            contents->layers.push_back(std::move(layer.compressed));
            if (!layer.tile.empty())
                contents->tiles.push_back(std::move(layer.tile));
            contents->polygonCount += layer.polygons;
            mostPolygons = std::max(mostPolygons, layer.polygons);
        }
    }
    if (!nav_internal::AddressTiles(*contents, mostPolygons)) {
        Debug::LogErrorFormat(
            "NavMeshBuilder: {0} tile layers of up to {1} polygons are more than polygon references can "
            "address; raise the voxel size or the tile size.",
            contents->layers.size(), mostPolygons);
        return nullptr;
    }
    return std::make_shared<NavMeshData>(std::move(contents));
}

std::shared_ptr<NavMeshData> NavMeshBuilder::BuildNavMeshDataCached(
    const NavMeshBuildSettings& settings, const std::vector<NavMeshBuildSource>& sources,
    const std::string& cacheDirectory, const Bounds& bounds) {
    const std::uint64_t hash = HashInputs(settings, sources, bounds);
    char name[40];
    std::snprintf(name, sizeof(name), "navmesh-%016llx.bin", static_cast<unsigned long long>(hash));
    const std::filesystem::path file = std::filesystem::path(cacheDirectory) / name;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        // The file is outside input: anything amiss and the mesh is baked again (and the file replaced).
        std::string problem;
        auto data = NavMeshData::Read(file.string(), problem);
        if (data && data->inputHash() != hash) {
            problem = "was baked from other inputs";
        } else if (data && !BakedWith(data->contents(), settings)) {
            problem = "was baked with other settings";
        }
        if (data && problem.empty())
            return data;
        Debug::LogWarningFormat("NavMeshBuilder: the cached mesh '{0}' {1}; it is baked again.",
                                file.string(), problem);
    }
    auto data = BuildNavMeshData(settings, sources, bounds);
    if (!data)
        return nullptr;
    std::filesystem::create_directories(cacheDirectory, ec);
    data->Save(file.string());
    return data;
}

namespace {

struct Collector {
    int layerMask;
    int defaultArea;
    std::vector<NavMeshBuildSource>& out;
    std::unordered_map<const Mesh*, std::shared_ptr<const NavMeshSourceMesh>> meshes;
    std::unordered_map<const MeshCollider*, std::shared_ptr<const NavMeshSourceMesh>> colliderMeshes;

    // `marked` and `area` come from the nearest modifier above (area -1: the default).
    void Visit(GameObject* o, bool marked, int area) {
        if (!o->activeInHierarchy())
            return;
        if (auto* m = o->GetComponent<NavMeshModifier>(); m && m->enabled()) {
            if (m->ignoreFromBuild)
                return;
            marked = true;
            area = m->overrideArea ? m->area : -1;
        }
        const bool onLayer = (static_cast<unsigned int>(layerMask) >> o->layer()) & 1u;
        if (onLayer && (marked || o->isStatic())) {
            const int sourceArea = area < 0 ? defaultArea : area;
            if (auto* filter = o->GetComponent<MeshFilter>(); filter && filter->sharedMesh())
                AddMesh(*filter->sharedMesh(), *o->transform(), sourceArea);
            AddColliders(*o, sourceArea);
        }
        if (onLayer) {
            for (auto* v : o->GetComponents<NavMeshModifierVolume>()) {
                if (!v->enabled())
                    continue;
                NavMeshBuildSource s;
                s.shape = NavMeshBuildSourceShape::ModifierBox;
                s.transform = o->transform()->localToWorldMatrix() * Matrix4x4::Translate(v->center);
                s.size = v->size;
                s.area = v->area;
                out.push_back(s);
            }
        }
        for (Transform* child : o->transform()->children())
            Visit(child->gameObject(), marked, area);
    }

    // Solid colliders of the object: boxes bake as solid boxes (no floor inside), static meshes as meshes.
    // Triggers and switched-off colliders are not geometry.
    void AddColliders(GameObject& o, int area) {
        for (auto* box : o.GetComponents<BoxCollider>()) {
            if (!box->enabled() || box->isTrigger())
                continue;
            NavMeshBuildSource s;
            s.shape = NavMeshBuildSourceShape::Box;
            s.transform = o.transform()->localToWorldMatrix() * Matrix4x4::Translate(box->center());
            s.size = box->size();
            s.area = area;
            out.push_back(s);
        }
        for (auto* meshCollider : o.GetComponents<MeshCollider>()) {
            if (!meshCollider->enabled() || meshCollider->isTrigger() || meshCollider->triangles().empty())
                continue;
            auto& shared = colliderMeshes[meshCollider];
            if (!shared) {
                auto copy = std::make_shared<NavMeshSourceMesh>();
                copy->vertices = meshCollider->vertices();
                copy->indices.assign(meshCollider->triangles().begin(), meshCollider->triangles().end());
                shared = std::move(copy);
            }
            NavMeshBuildSource s;
            s.shape = NavMeshBuildSourceShape::Mesh;
            s.transform = o.transform()->localToWorldMatrix();
            s.mesh = shared;
            s.area = area;
            out.push_back(s);
        }
    }

    void AddMesh(const Mesh& mesh, const Transform& t, int area) {
        auto& shared = meshes[&mesh];
        if (!shared) {
            auto copy = std::make_shared<NavMeshSourceMesh>();
            copy->vertices = mesh.vertices();
            for (int i : mesh.triangles())
                copy->indices.push_back(i);
            shared = std::move(copy);
        }
        if (shared->indices.empty())
            return;
        NavMeshBuildSource s;
        s.shape = NavMeshBuildSourceShape::Mesh;
        s.transform = t.localToWorldMatrix();
        s.mesh = shared;
        s.area = area;
        out.push_back(s);
    }
};

}  // namespace

void NavMeshBuilder::CollectSources(Scene& scene, Transform* root, int includedLayerMask, int defaultArea,
                                    std::vector<NavMeshBuildSource>& results) {
    Collector c{includedLayerMask, defaultArea, results, {}, {}};
    // Modifiers above the root still apply to it.
    bool marked = false;
    int area = -1;
    if (root) {
        std::vector<const NavMeshModifier*> above;
        for (Transform* t = root->parent(); t; t = t->parent())
            if (auto* m = t->gameObject()->GetComponent<NavMeshModifier>(); m && m->enabled())
                above.push_back(m);
        for (auto it = above.rbegin(); it != above.rend(); ++it) {
            if ((*it)->ignoreFromBuild)
                return;
            marked = true;
            area = (*it)->overrideArea ? (*it)->area : -1;
        }
        c.Visit(root->gameObject(), marked, area);
        return;
    }
    for (GameObject* o : scene.GetRootGameObjects())
        c.Visit(o, marked, area);
}

std::shared_ptr<NavMeshData> NavMeshBuilder::BuildNavMesh(const std::vector<NavMeshBuildSource>& sources,
                                                          const NavMeshBuildSettings& settings,
                                                          Scene* scene) {
    auto data = BuildNavMeshData(settings, sources);
    if (data)
        NavMesh::AddNavMeshData(data, scene);
    return data;
}

}  // namespace engine
