// NavMeshSurface: bakes the navigation mesh of its scene (or of the objects below it) from the collected
// build sources and installs it; with a cache directory a bake of the same inputs is read back instead.
// Enabling installs the baked mesh (baking it first when there is none); disabling removes it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/data/EnumNames.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

enum class CollectObjects { All = 0, Children = 1 };
EnumNames<CollectObjects> DescribeEnum(CollectObjects);

class NavMeshSurface : public Behaviour {
public:
    NavMeshSurface() = default;
    // A copy takes the settings, not the baked mesh.
    NavMeshSurface(const NavMeshSurface& other);
    static void Describe(TypeBuilder<NavMeshSurface>& t);

    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentSlope = 45.0f;
    float agentClimb = 0.75f;
    float voxelSize = 0.0f;  // 0: a third of the agent radius
    int tileSize = 64;
    CollectObjects collectObjects = CollectObjects::All;
    int layerMask = -1;
    int defaultArea = 0;
    // A folder inside the user's cache folder (Application::temporaryCachePath) where bakes are kept by
    // their inputs; empty: no cache. A path that leads out of it (absolute, "..") is refused.
    std::string cacheDirectory;

    NavMeshBuildSettings GetBuildSettings() const;
    // The cache folder the field names, or nothing (with the reason in problem) when it leads out of the
    // user's cache folder.
    std::optional<std::filesystem::path> CacheFolder(std::string& problem) const;
    // Why the surface's values cannot bake, or empty (the content check reports it).
    std::string DataProblem() const;
    // Collects, bakes and installs; false (with the bake's error logged) when nothing could be baked.
    bool BuildNavMesh();
    const std::shared_ptr<NavMeshData>& navMeshData() const { return data_; }
    // Takes the mesh out of the scene (when it is installed) and forgets it.
    void RemoveData();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Uninstall();

    // Runtime state
    std::shared_ptr<NavMeshData> data_;
};

}  // namespace engine
