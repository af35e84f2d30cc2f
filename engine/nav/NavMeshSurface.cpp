#include "engine/nav/NavMeshSurface.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/internal/NavMeshSystem.h"
#include "engine/platform/Application.h"

namespace engine {

NavMeshSurface::NavMeshSurface(const NavMeshSurface& o)
    : Behaviour(o),
      agentRadius(o.agentRadius),
      agentHeight(o.agentHeight),
      agentSlope(o.agentSlope),
      agentClimb(o.agentClimb),
      voxelSize(o.voxelSize),
      tileSize(o.tileSize),
      collectObjects(o.collectObjects),
      layerMask(o.layerMask),
      defaultArea(o.defaultArea),
      cacheDirectory(o.cacheDirectory) {}

EnumNames<CollectObjects> DescribeEnum(CollectObjects) {
    return {{CollectObjects::All, "All"}, {CollectObjects::Children, "Children"}};
}

void NavMeshSurface::Describe(TypeBuilder<NavMeshSurface>& t) {
    t.Base<Behaviour>();
    Field(t, "agentRadius", &NavMeshSurface::agentRadius);
    Field(t, "agentHeight", &NavMeshSurface::agentHeight);
    Field(t, "agentSlope", &NavMeshSurface::agentSlope);
    Field(t, "agentClimb", &NavMeshSurface::agentClimb);
    Field(t, "voxelSize", &NavMeshSurface::voxelSize);
    Field(t, "tileSize", &NavMeshSurface::tileSize);
    Field(t, "collectObjects", &NavMeshSurface::collectObjects);
    Field(t, "layerMask", &NavMeshSurface::layerMask);
    Field(t, "defaultArea", &NavMeshSurface::defaultArea);
    Field(t, "cacheDirectory", &NavMeshSurface::cacheDirectory);
    t.DataProblem(&NavMeshSurface::DataProblem);
}

NavMeshBuildSettings NavMeshSurface::GetBuildSettings() const {
    NavMeshBuildSettings s;
    s.agentRadius = agentRadius;
    s.agentHeight = agentHeight;
    s.agentSlope = agentSlope;
    s.agentClimb = agentClimb;
    s.voxelSize = voxelSize;
    s.tileSize = tileSize;
    return s;
}

std::optional<std::filesystem::path> NavMeshSurface::CacheFolder(std::string& problem) const {
    const std::filesystem::path relative = cacheDirectory;
    bool inside = !cacheDirectory.empty() && !relative.has_root_path();
    for (const auto& part : relative)
        inside = inside && part != "..";
    if (!inside) {
        problem = "the cache directory '" + cacheDirectory +
                  "' is not a folder inside the user's cache folder (no absolute path, no '..')";
        return std::nullopt;
    }
    return std::filesystem::path(Application::temporaryCachePath()) / relative;
}

std::string NavMeshSurface::DataProblem() const {
    std::string problem = NavMeshBuilder::SettingsProblem(GetBuildSettings());
    if (problem.empty() && !cacheDirectory.empty())
        CacheFolder(problem);
    return problem.empty() ? problem : "the navigation mesh cannot be baked: " + problem;
}

bool NavMeshSurface::BuildNavMesh() {
    std::vector<NavMeshBuildSource> sources;
    NavMeshBuilder::CollectSources(*gameObject()->scene(),
                                   collectObjects == CollectObjects::Children ? transform() : nullptr,
                                   layerMask, defaultArea, sources);
    std::string problem;
    std::optional<std::filesystem::path> folder;
    if (!cacheDirectory.empty() && !(folder = CacheFolder(problem)))
        Debug::LogErrorFormat("NavMeshSurface on '{0}': {1}; it bakes without a cache.", gameObject()->name(),
                              problem);
    auto data = folder ? NavMeshBuilder::BuildNavMeshDataCached(GetBuildSettings(), sources, folder->string())
                       : NavMeshBuilder::BuildNavMeshData(GetBuildSettings(), sources);
    if (!data)
        return false;
    Uninstall();
    data_ = std::move(data);
    return isActiveAndEnabled() ? NavMesh::AddNavMeshData(data_, gameObject()->scene()) : true;
}

void NavMeshSurface::RemoveData() {
    Uninstall();
    data_.reset();
}

void NavMeshSurface::OnEnable() {
    if (data_) {
        NavMesh::AddNavMeshData(data_, gameObject()->scene());
    } else {
        BuildNavMesh();
    }
}

void NavMeshSurface::OnDisable() {
    Uninstall();
}

void NavMeshSurface::Uninstall() {
    if (!data_)
        return;
    auto& system = nav_internal::NavMeshSystem::Of(*gameObject()->scene());
    if (system.world() && system.world()->sharedData() == data_)
        system.Install(nullptr);
}

}  // namespace engine
