// NavMeshAgent: moves its object along paths on the navigation mesh. Agents tick in the physics step at the
// fixed rate: a requested path is planned at the start of a later tick, the next one unless many agents
// ask at once (each tick plans within a budget, in the order asked; pathPending until then), then the agent
// steers
// at the next path corner, accelerates toward its desired velocity, brakes before the end when autoBraking,
// and moves along the mesh surface. With updatePosition off the simulated position (nextPosition) advances
// and the owner moves the body and writes its position back through SetNextPosition.
#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

namespace nav_internal {
class NavMeshSystem;
class NavMeshWorld;
struct AgentState;
}  // namespace nav_internal

class NavMeshAgent : public Behaviour {
public:
    NavMeshAgent();
    // A copy takes the settings, not the path or the place on the mesh.
    NavMeshAgent(const NavMeshAgent& other);
    ~NavMeshAgent() override;
    static void Describe(TypeBuilder<NavMeshAgent>& t);

    float speed = 3.5f;             // top speed, m/s
    float angularSpeed = 120.0f;    // turn rate when updateRotation, degrees/s
    float acceleration = 8.0f;      // m/s², also the braking rate
    float stoppingDistance = 0.0f;  // the agent halts this far before the end of its path
    bool autoBraking = true;        // slow down before the end instead of stopping at full speed
    bool autoRepath = true;         // plan again when carving cuts the path
    bool updateRotation = true;     // turn the object toward its velocity
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;  // height of the object's pivot above the mesh
    int areaMask = NavMesh::AllAreas;

    // Requests a path to the point (planned at a later tick, see above). False, with a logged error, when
    // the agent is not on the mesh.
    bool SetDestination(const Vector3& target);
    Vector3 destination() const;
    // Follows a path computed before (NavMesh::CalculatePath or CalculatePath below) at once.
    bool SetPath(const NavMeshPath& path);
    void ResetPath();
    // A path from the agent's place to the target, with the agent's mask and costs; the agent keeps its own.
    bool CalculatePath(const Vector3& target, NavMeshPath& path);

    bool hasPath() const;
    bool pathPending() const;
    NavMeshPathStatus pathStatus() const;
    // Along the path to its end; 0 without a path, infinity while a path is pending.
    float remainingDistance() const;
    // Stops and resumes the motion along the path; the path stays.
    bool isStopped() const;
    void SetIsStopped(bool stopped);
    Vector3 velocity() const;
    // The velocity the agent steers for: along the path at speed (less when braking), zero when stopped,
    // arrived or without a path.
    Vector3 desiredVelocity() const;
    bool isOnNavMesh() const;
    // Moves the agent onto the mesh at the point at once (its path is dropped); false when no mesh is near.
    bool Warp(const Vector3& position);

    bool updatePosition() const;
    // Switching it on moves the object to the simulated position.
    void SetUpdatePosition(bool value);
    // The simulated position on the mesh.
    Vector3 nextPosition() const;
    // Moves the simulated position toward the point along the mesh (the body's position, when the owner
    // moves the body).
    void SetNextPosition(const Vector3& position);

    void SetAreaCost(int area, float cost);
    float GetAreaCost(int area) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class nav_internal::NavMeshSystem;
    friend class NavMesh;

    void Tick(nav_internal::NavMeshWorld* world, float dt);
    // Brings the agent up to date with the mesh and its transform before it plans or steers; whether it is
    // on the mesh.
    bool Prepare(nav_internal::NavMeshWorld& world);
    // Marks a path as wanted and queues the request in the agent's system (once until it is planned).
    void RequestPath() const;
    // Queues a pending path in a system the agent joined.
    void QueuePendingPath();
    // Plans the pending path now; the polygons the search looked at, for the tick's budget.
    int PlanPath(nav_internal::NavMeshWorld& world);
    // The current mesh, with the agent placed on it (again) when it changed; nothing without a mesh.
    nav_internal::NavMeshWorld* Sync() const;
    bool Place(nav_internal::NavMeshWorld& world, const Vector3& position) const;
    Vector3 BodyPosition() const;
    void WriteTransform() const;
    void FollowTransform(nav_internal::NavMeshWorld& world) const;
    void ValidateCorridor(nav_internal::NavMeshWorld& world);
    void ComputePath(nav_internal::NavMeshWorld& world);
    void Steer(nav_internal::NavMeshWorld& world, float dt);
    void RefreshFilter() const;
    void ClearAreaCost(int area);
    bool RequireOnMesh(const char* what) const;

    // Runtime state
    std::array<float, 16> areaCostOverrides_;
    std::unique_ptr<nav_internal::AgentState> state_;
    nav_internal::NavMeshSystem* system_ = nullptr;
    size_t systemIndex_ = 0;
};

}  // namespace engine
