// NavMeshBuilder: bakes build sources into a navigation mesh with Recast. The mesh is cut into tiles so that
// carving obstacles rebuild only the tiles they touch; the tiles are baked on several threads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshBuildSource.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

class Scene;
class Transform;

class NavMeshBuilder {
public:
    NavMeshBuilder() = delete;

    // Bakes the sources over `bounds` (empty: the bounds of the geometry sources). Nothing, with a logged
    // error, for settings out of range or a mesh too large for the tile addressing.
    static std::shared_ptr<NavMeshData> BuildNavMeshData(const NavMeshBuildSettings& settings,
                                                         const std::vector<NavMeshBuildSource>& sources,
                                                         const Bounds& bounds = {});
    // Like BuildNavMeshData, but first looks for a mesh baked from the same inputs in `cacheDirectory`
    // (a file named after the input hash) and stores a fresh bake there.
    static std::shared_ptr<NavMeshData> BuildNavMeshDataCached(const NavMeshBuildSettings& settings,
                                                               const std::vector<NavMeshBuildSource>& sources,
                                                               const std::string& cacheDirectory,
                                                               const Bounds& bounds = {});
    // Bakes and installs the mesh for the scene (the active scene when none is given), replacing its mesh.
    static std::shared_ptr<NavMeshData> BuildNavMesh(const std::vector<NavMeshBuildSource>& sources,
                                                     const NavMeshBuildSettings& settings = {},
                                                     Scene* scene = nullptr);

    // The build sources of a scene (or of the objects below root): the meshes of active, static objects and
    // of objects under a NavMeshModifier, on the layers of the mask, with the modifier's area or the default
    // area; and the enabled NavMeshModifierVolumes. Objects under a modifier with ignoreFromBuild are left
    // out. Render meshes are taken as they are: a closed mesh is hollow (use boxes for solid blocks).
    static void CollectSources(Scene& scene, Transform* root, int includedLayerMask, int defaultArea,
                               std::vector<NavMeshBuildSource>& results);

    // Why the settings cannot bake (a phrase for messages), or empty when they can.
    static std::string SettingsProblem(const NavMeshBuildSettings& settings);

    // The cache key of a bake.
    static std::uint64_t HashInputs(const NavMeshBuildSettings& settings,
                                    const std::vector<NavMeshBuildSource>& sources, const Bounds& bounds);
};

}  // namespace engine
