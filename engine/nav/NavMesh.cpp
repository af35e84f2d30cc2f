#include "engine/nav/NavMesh.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/internal/NavMeshSystem.h"
#include "engine/nav/internal/PathSearch.h"

namespace engine {

using nav_internal::kMaxAreas;
using nav_internal::NavMeshSystem;
using nav_internal::NavMeshWorld;
using nav_internal::ToFloat3;
using nav_internal::ToVector3;

namespace {

// How far FindClosestEdge searches.
constexpr float kEdgeSearchRadius = 100.0f;

void DefaultFilter(dtQueryFilter& filter, int areaMask) {
    Runtime* runtime = Runtime::Current();
    nav_internal::SetupFilter(filter, areaMask, NavMeshSystem::Project(*runtime).areaCosts.data());
}

// The current mesh, its filter for the mask and the polygon nearest the source within the path-end extents;
// null when there is no mesh or no polygon near enough.
NavMeshWorld* StartOnMesh(const Vector3& source, int areaMask, dtQueryFilter& filter, dtPolyRef& startRef,
                          Vector3& start) {
    NavMeshWorld* world = NavMeshSystem::CurrentWorld();
    if (!world)
        return nullptr;
    DefaultFilter(filter, areaMask);
    startRef = 0;
    if (!world->FindNearest(source, nav_internal::kPathEndExtents, filter, startRef, start))
        return nullptr;
    return world;
}

bool ValidArea(int area, const char* what) {
    if (area >= 0 && area < kMaxAreas)
        return true;
    Debug::LogErrorFormat("NavMesh.{0}: area {1} is outside 0 to {2}.", what, area, kMaxAreas - 1);
    return false;
}

}  // namespace

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             int areaMask) {
    hit = NavMeshHit{};
    NavMeshWorld* world = NavMeshSystem::CurrentWorld();
    if (!world || !(maxDistance > 0.0f))
        return false;
    dtQueryFilter filter;
    DefaultFilter(filter, areaMask);
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (!world->FindNearest(sourcePosition, Vector3(maxDistance, maxDistance, maxDistance), filter, ref,
                            nearest))
        return false;
    float distance = Vector3::Distance(sourcePosition, nearest);
    if (distance > maxDistance)
        return false;
    hit.position = nearest;
    hit.normal = world->NormalOf(ref);
    hit.distance = distance;
    hit.mask = 1 << world->AreaOf(ref);
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path) {
    path.ClearCorners();
    dtQueryFilter filter;
    dtPolyRef startRef = 0;
    Vector3 start;
    NavMeshWorld* world = StartOnMesh(sourcePosition, areaMask, filter, startRef, start);
    if (!world)
        return false;
    nav_internal::PolygonPath polygons;
    if (!nav_internal::FindPolygonPath(*world, filter, startRef, start, targetPosition, polygons))
        return false;
    nav_internal::FillPath(*world, start, polygons, path);
    return path.status() != NavMeshPathStatus::PathInvalid;
}

bool NavMesh::Raycast(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshHit& hit,
                      int areaMask) {
    hit = NavMeshHit{};
    dtQueryFilter filter;
    dtPolyRef startRef = 0;
    Vector3 start;
    NavMeshWorld* world = StartOnMesh(sourcePosition, areaMask, filter, startRef, start);
    if (!world)
        return false;
    float s[3], e[3], normal[3] = {0, 0, 0};
    ToFloat3(start, s);
    ToFloat3(targetPosition, e);
    float t = 0.0f;
    dtPolyRef visited[nav_internal::kMaxPathPolygons];
    int count = 0;
    if (dtStatusFailed(world->query().raycast(startRef, s, e, &filter, &t, normal, visited, &count,
                                              nav_internal::kMaxPathPolygons)))
        return false;
    const bool blocked = t <= 1.0f;
    Vector3 end = blocked ? Vector3::Lerp(start, targetPosition, t) : targetPosition;
    // The ray runs on the surface: the end point takes the height of the polygon it stopped in.
    dtPolyRef last = count > 0 ? visited[count - 1] : startRef;
    float p[3], h = end.y;
    ToFloat3(end, p);
    if (dtStatusSucceed(world->query().getPolyHeight(last, p, &h)))
        end.y = h;
    hit.position = end;
    hit.normal = blocked ? ToVector3(normal) : Vector3::zero;
    hit.distance = Vector3::Distance(start, end);
    hit.mask = 1 << world->AreaOf(last);
    hit.hit = blocked;
    return blocked;
}

bool NavMesh::FindClosestEdge(const Vector3& sourcePosition, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit{};
    dtQueryFilter filter;
    dtPolyRef startRef = 0;
    Vector3 start;
    NavMeshWorld* world = StartOnMesh(sourcePosition, areaMask, filter, startRef, start);
    if (!world)
        return false;
    float s[3], pos[3], normal[3];
    ToFloat3(start, s);
    float distance = 0.0f;
    if (dtStatusFailed(world->query().findDistanceToWall(startRef, s, kEdgeSearchRadius, &filter, &distance,
                                                         pos, normal)) ||
        distance >= kEdgeSearchRadius)
        return false;
    hit.position = ToVector3(pos);
    hit.normal = ToVector3(normal);
    hit.distance = distance;
    hit.mask = 1 << world->AreaOf(startRef);
    hit.hit = true;
    return true;
}

bool NavMesh::SampleRandomPosition(const Vector3& center, float radius, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit{};
    NavMeshWorld* world = NavMeshSystem::CurrentWorld();
    if (!world || !(radius > 0.0f))
        return false;
    dtQueryFilter filter;
    DefaultFilter(filter, areaMask);
    dtPolyRef startRef = 0;
    Vector3 start;
    if (!world->FindNearest(center, Vector3(radius, radius, radius), filter, startRef, start))
        return false;
    // A point drawn evenly in the circle, reached by walking the surface from the mesh point nearest the
    // centre: always connected to it and within the radius (walls keep it short of their far side).
    Vector2 offset = Random::insideUnitCircle() * radius;
    float s[3], target[3], result[3];
    ToFloat3(start, s);
    ToFloat3(start + Vector3(offset.x, 0.0f, offset.y), target);
    dtPolyRef visited[64];
    int count = 0;
    if (dtStatusFailed(
            world->query().moveAlongSurface(startRef, s, target, &filter, result, visited, &count, 64)) ||
        count == 0)
        return false;
    Vector3 point = ToVector3(result);
    float h = point.y;
    if (dtStatusSucceed(world->query().getPolyHeight(visited[count - 1], result, &h)))
        point.y = h;
    hit.position = point;
    hit.normal = world->NormalOf(visited[count - 1]);
    hit.distance = Vector3::Distance(center, point);
    hit.mask = 1 << world->AreaOf(visited[count - 1]);
    hit.hit = true;
    return true;
}

int NavMesh::GetAreaFromName(const std::string& areaName) {
    Runtime* runtime = Runtime::Current();
    if (!runtime || areaName.empty())
        return -1;
    const auto& names = NavMeshSystem::Project(*runtime).areaNames;
    for (int i = 0; i < kMaxAreas; ++i)
        if (names[static_cast<size_t>(i)] == areaName)
            return i;
    return -1;
}

void NavMesh::SetAreaName(int areaIndex, const std::string& name) {
    Runtime* runtime = Runtime::Current();
    if (!runtime || !ValidArea(areaIndex, "SetAreaName"))
        return;
    NavMeshSystem::Project(*runtime).areaNames[static_cast<size_t>(areaIndex)] = name;
}

void NavMesh::SetAreaCost(int areaIndex, float cost) {
    Runtime* runtime = Runtime::Current();
    if (!runtime || !ValidArea(areaIndex, "SetAreaCost"))
        return;
    NavMeshSystem::Project(*runtime).areaCosts[static_cast<size_t>(areaIndex)] = cost;
    ++NavMeshSystem::Project(*runtime).costVersion;
    for (Scene* scene : runtime->loadedScenes())
        if (auto* system = scene->FindSystem<NavMeshSystem>())
            for (NavMeshAgent* agent : system->agents())
                agent->ClearAreaCost(areaIndex);
}

float NavMesh::GetAreaCost(int areaIndex) {
    Runtime* runtime = Runtime::Current();
    if (!runtime || !ValidArea(areaIndex, "GetAreaCost"))
        return 0.0f;
    return NavMeshSystem::Project(*runtime).areaCosts[static_cast<size_t>(areaIndex)];
}

bool NavMesh::AddNavMeshData(std::shared_ptr<const NavMeshData> data, Scene* scene) {
    Runtime* runtime = Runtime::Current();
    if (!runtime)
        return false;
    if (!data) {
        Debug::LogError("NavMesh.AddNavMeshData: no navigation mesh data given.");
        return false;
    }
    auto world = NavMeshWorld::Create(std::move(data));
    if (!world)
        return false;
    NavMeshSystem::Of(scene ? *scene : runtime->activeScene()).Install(std::move(world));
    return true;
}

void NavMesh::RemoveAllNavMeshData(Scene* scene) {
    Runtime* runtime = Runtime::Current();
    if (!runtime)
        return;
    NavMeshSystem::Of(scene ? *scene : runtime->activeScene()).Install(nullptr);
}

}  // namespace engine
