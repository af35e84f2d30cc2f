#include "engine/nav/NavMeshAgent.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNode.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/internal/AgentState.h"
#include "engine/nav/internal/NavMeshSystem.h"
#include "engine/nav/internal/PathSearch.h"

namespace engine {

using nav_internal::AgentState;
using nav_internal::kMaxAreas;
using nav_internal::NavMeshSystem;
using nav_internal::NavMeshWorld;
using nav_internal::ToFloat3;
using nav_internal::ToVector3;

namespace {
constexpr float kNoOverride = std::numeric_limits<float>::quiet_NaN();
// How far from the mesh an agent finds its place.
const Vector3 kPlaceExtents{2.0f, 4.0f, 2.0f};
// A move of the simulated position farther than this is a jump: the agent is placed anew.
constexpr float kJumpDistance = 2.0f;
// An agent this close to the end of its path (and within its stopping distance) has arrived.
constexpr float kArriveDistance = 0.001f;
// Corners looked ahead per tick, and how often (and how far) the corridor is straightened.
constexpr int kCorners = 4;
constexpr float kOptimizeInterval = 0.5f;
constexpr float kOptimizeRangeRadii = 30.0f;

float FlatDistance(const Vector3& a, const Vector3& b) {
    float dx = b.x - a.x, dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}
}  // namespace

nav_internal::AgentState::AgentState() {
    corridor.init(nav_internal::kMaxPathPolygons);
}

void nav_internal::AgentState::Clear() {
    const float origin[3] = {0, 0, 0};
    corridor.reset(0, origin);
    worldSerial = worldVersion = 0;
    onMesh = pathPending = hasPath = arrived = stopped = false;
    requestedIn = nullptr;
    status = NavMeshPathStatus::PathInvalid;
    remaining = 0.0f;
    velocity = desiredVelocity = facing = Vector3::zero;
    poseVersion = ~0ull;
}

NavMeshAgent::NavMeshAgent() : state_(std::make_unique<AgentState>()) {
    areaCostOverrides_.fill(kNoOverride);
}

NavMeshAgent::NavMeshAgent(const NavMeshAgent& o)
    : Behaviour(o),
      speed(o.speed),
      angularSpeed(o.angularSpeed),
      acceleration(o.acceleration),
      stoppingDistance(o.stoppingDistance),
      autoBraking(o.autoBraking),
      autoRepath(o.autoRepath),
      updateRotation(o.updateRotation),
      radius(o.radius),
      height(o.height),
      baseOffset(o.baseOffset),
      areaMask(o.areaMask),
      areaCostOverrides_(o.areaCostOverrides_),
      state_(std::make_unique<AgentState>()) {}

NavMeshAgent::~NavMeshAgent() {
    if (system_)
        system_->Remove(this);
}

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& t) {
    t.Base<Behaviour>();
    Field(t, "speed", &NavMeshAgent::speed);
    Field(t, "angularSpeed", &NavMeshAgent::angularSpeed);
    Field(t, "acceleration", &NavMeshAgent::acceleration);
    Field(t, "stoppingDistance", &NavMeshAgent::stoppingDistance);
    Field(t, "autoBraking", &NavMeshAgent::autoBraking);
    Field(t, "autoRepath", &NavMeshAgent::autoRepath);
    Field(t, "radius", &NavMeshAgent::radius);
    Field(t, "height", &NavMeshAgent::height);
    Field(t, "baseOffset", &NavMeshAgent::baseOffset);
    Field(t, "areaMask", &NavMeshAgent::areaMask);
}

// ---- Lifecycle -------------------------------------------------------------------------------------------

void NavMeshAgent::OnEnable() {
    NavMeshSystem::Of(*gameObject()->scene()).Add(this);
    state_->poseVersion = ~0ull;
    Sync();
}

void NavMeshAgent::OnDisable() {
    if (system_)
        system_->Remove(this);
    state_->Clear();
}

// ---- Placement -------------------------------------------------------------------------------------------

NavMeshWorld* NavMeshAgent::Sync() const {
    AgentState& s = *state_;
    if (!isActiveAndEnabled())
        return nullptr;
    NavMeshWorld* world = NavMeshSystem::CurrentWorld();
    if (!world) {
        if (s.worldSerial)
            s.Clear();
        return nullptr;
    }
    if (world->serial() != s.worldSerial)
        Place(*world, BodyPosition());
    FollowTransform(*world);
    return world;
}

Vector3 NavMeshAgent::BodyPosition() const {
    const AgentState& s = *state_;
    if (!s.updatePosition && s.onMesh)
        return ToVector3(s.corridor.getPos());
    return transform()->position() - Vector3(0.0f, baseOffset, 0.0f);
}

bool NavMeshAgent::Place(NavMeshWorld& world, const Vector3& position) const {
    AgentState& s = *state_;
    const bool wanted = s.hasPath || s.pathPending;
    s.worldSerial = world.serial();
    s.worldVersion = world.version();
    s.hasPath = false;
    s.pathPending = false;
    s.arrived = false;
    s.velocity = s.desiredVelocity = Vector3::zero;
    s.remaining = 0.0f;
    RefreshFilter();
    dtPolyRef ref = 0;
    Vector3 nearest;
    s.onMesh = world.FindNearest(position, kPlaceExtents, s.filter, ref, nearest);
    if (!s.onMesh)
        return false;
    float p[3];
    ToFloat3(nearest, p);
    s.corridor.reset(ref, p);
    // A path that was under way is planned again from the new place.
    if (wanted)
        RequestPath();
    WriteTransform();
    return true;
}

void NavMeshAgent::RequestPath() const {
    AgentState& s = *state_;
    if (s.pathPending && s.requestedIn == system_)
        return;
    s.pathPending = true;
    s.requestedIn = system_;
    if (system_)
        system_->QueuePath(const_cast<NavMeshAgent*>(this), s.pathRequest);
}

void NavMeshAgent::QueuePendingPath() {
    if (state_->pathPending)
        RequestPath();
}

int NavMeshAgent::PlanPath(NavMeshWorld& world) {
    if (!Prepare(world) || !state_->pathPending)
        return 0;
    ComputePath(world);
    // The search's nodes, and a little for finding the end polygon.
    const dtNodePool* nodes = world.query().getNodePool();
    return (nodes ? nodes->getNodeCount() : 0) + 16;
}

void NavMeshAgent::WriteTransform() const {
    AgentState& s = *state_;
    if (!s.updatePosition || !s.onMesh)
        return;
    Transform* t = transform();
    t->SetPosition(ToVector3(s.corridor.getPos()) + Vector3(0.0f, baseOffset, 0.0f));
    s.poseVersion = t->poseVersion();
}

void NavMeshAgent::FollowTransform(NavMeshWorld& world) const {
    AgentState& s = *state_;
    if (!s.updatePosition)
        return;
    Transform* t = transform();
    if (t->poseVersion() == s.poseVersion)
        return;
    s.poseVersion = t->poseVersion();
    Vector3 body = BodyPosition();
    if (!s.onMesh) {
        Place(world, body);
        return;
    }
    // Code moved the object: the agent follows along the mesh, or is placed anew after a jump.
    float target[3];
    ToFloat3(body, target);
    if (FlatDistance(ToVector3(s.corridor.getPos()), body) > kJumpDistance ||
        !s.corridor.movePosition(target, &world.query(), &s.filter)) {
        Place(world, body);
        return;
    }
    WriteTransform();
}

void NavMeshAgent::RefreshFilter() const {
    AgentState& s = *state_;
    const auto& project = NavMeshSystem::Project(gameObject()->scene()->runtime());
    if (s.filterMask == areaMask && s.filterCostVersion == project.costVersion)
        return;
    s.filterMask = areaMask;
    s.filterCostVersion = project.costVersion;
    float costs[kMaxAreas];
    for (int a = 0; a < kMaxAreas; ++a) {
        float o = areaCostOverrides_[static_cast<size_t>(a)];
        costs[a] = std::isnan(o) ? project.areaCosts[static_cast<size_t>(a)] : o;
    }
    nav_internal::SetupFilter(s.filter, areaMask, costs);
}

bool NavMeshAgent::RequireOnMesh(const char* what) const {
    Sync();
    if (state_->onMesh)
        return true;
    Debug::LogErrorFormat("\"{0}\" can only be called on an active agent that has been placed on a NavMesh.",
                          what);
    return false;
}

// ---- Ticking ---------------------------------------------------------------------------------------------

bool NavMeshAgent::Prepare(NavMeshWorld& world) {
    AgentState& s = *state_;
    if (world.serial() != s.worldSerial)
        Place(world, BodyPosition());
    FollowTransform(world);
    if (!s.onMesh)
        return false;
    RefreshFilter();
    if (world.version() != s.worldVersion) {
        s.worldVersion = world.version();
        ValidateCorridor(world);
        if (!s.onMesh)
            return false;
    }
    return true;
}

void NavMeshAgent::Tick(NavMeshWorld* world, float dt) {
    if (!world) {
        Sync();
        return;
    }
    if (!Prepare(*world))
        return;
    // A request that came up just now (placed anew) is planned at once when nothing older waits.
    if (state_->pathPending && system_ && system_->MayPlanNow())
        system_->Spend(PlanPath(*world));
    Steer(*world, dt);
}

void NavMeshAgent::ValidateCorridor(NavMeshWorld& world) {
    AgentState& s = *state_;
    dtNavMeshQuery& query = world.query();
    if (!query.isValidPolyRef(s.corridor.getFirstPoly(), &s.filter)) {
        // The polygon under the agent was rebuilt (or carved away).
        Place(world, ToVector3(s.corridor.getPos()));
        return;
    }
    if (!s.hasPath || s.corridor.isValid(s.corridor.getPathCount(), &query, &s.filter))
        return;
    float pos[3];
    dtVcopy(pos, s.corridor.getPos());
    s.corridor.trimInvalidPath(s.corridor.getFirstPoly(), pos, &query, &s.filter);
    if (autoRepath) {
        RequestPath();
    } else {
        s.status = NavMeshPathStatus::PathPartial;
    }
}

void NavMeshAgent::ComputePath(NavMeshWorld& world) {
    AgentState& s = *state_;
    s.pathPending = false;
    s.arrived = false;
    const dtPolyRef startRef = s.corridor.getFirstPoly();
    const Vector3 start = ToVector3(s.corridor.getPos());
    nav_internal::PolygonPath path;
    if (!nav_internal::FindPolygonPath(world, s.filter, startRef, start, s.destination, path)) {
        s.hasPath = false;
        s.status = NavMeshPathStatus::PathInvalid;
        s.corridor.reset(startRef, s.corridor.getPos());
        return;
    }
    float end[3];
    ToFloat3(path.end, end);
    s.corridor.setCorridor(end, path.polygons.data(), static_cast<int>(path.polygons.size()));
    s.hasPath = true;
    s.status = path.complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    s.optimizeTimer = kOptimizeInterval;
}

void NavMeshAgent::Steer(NavMeshWorld& world, float dt) {
    AgentState& s = *state_;
    s.desiredVelocity = Vector3::zero;
    if (!s.hasPath) {
        s.velocity = Vector3::zero;
        s.remaining = 0.0f;
        return;
    }
    dtNavMeshQuery& query = world.query();
    float cornerVerts[kCorners * 3];
    unsigned char cornerFlags[kCorners];
    dtPolyRef cornerPolys[kCorners];
    int n = s.corridor.findCorners(cornerVerts, cornerFlags, cornerPolys, kCorners, &query, &s.filter);
    const Vector3 pos = ToVector3(s.corridor.getPos());

    // Distance left: along the corners seen, then straight to the end when it lies beyond them.
    const bool endSeen = n == 0 || (cornerFlags[n - 1] & DT_STRAIGHTPATH_END);
    float remaining = 0.0f, flat = 0.0f;
    Vector3 previous = pos;
    for (int i = 0; i < n; ++i) {
        Vector3 c = ToVector3(&cornerVerts[i * 3]);
        remaining += Vector3::Distance(previous, c);
        flat += FlatDistance(previous, c);
        previous = c;
    }
    if (!endSeen) {
        Vector3 target = ToVector3(s.corridor.getTarget());
        remaining += Vector3::Distance(previous, target);
        flat += FlatDistance(previous, target);
    }
    s.remaining = remaining;
    const float stopAt = std::max(stoppingDistance, kArriveDistance);
    if (n == 0 || (endSeen && flat <= stopAt)) {
        s.arrived = true;
        s.velocity = Vector3::zero;
        if (n == 0)
            s.remaining = 0.0f;
        return;
    }
    s.arrived = false;

    Vector3 direction = ToVector3(cornerVerts) - pos;
    direction.y = 0.0f;
    const float toCorner = direction.magnitude();
    direction = toCorner > 0.0f ? direction / toCorner : Vector3::zero;

    float topSpeed = std::max(0.0f, speed);
    if (autoBraking && endSeen)
        topSpeed = std::min(topSpeed, std::sqrt(2.0f * std::max(acceleration, 0.0f) *
                                                std::max(0.0f, flat - stoppingDistance)));
    s.desiredVelocity = s.stopped ? Vector3::zero : direction * topSpeed;
    // The speed changes at most by the acceleration; the direction follows the path at once.
    Vector3 flatVelocity(s.velocity.x, 0.0f, s.velocity.z);
    float current = flatVelocity.magnitude();
    float goal = s.stopped ? 0.0f : topSpeed;
    float newSpeed = Mathf::MoveTowards(current, goal, std::max(acceleration, 0.0f) * dt);
    s.velocity = direction * newSpeed;

    if (s.optimizeTimer -= dt; s.optimizeTimer <= 0.0f && n > 1) {
        s.optimizeTimer = kOptimizeInterval;
        s.corridor.optimizePathVisibility(&cornerVerts[3], radius * kOptimizeRangeRadii, &query, &s.filter);
    }

    // Walk the corners by this tick's step, stopping short of the end by the stopping distance.
    float step = newSpeed * dt;
    if (step <= 0.0f)
        return;
    bool reachesEnd = false;
    if (endSeen && step >= flat - stoppingDistance) {
        step = std::max(0.0f, flat - stoppingDistance);
        reachesEnd = true;
    }
    Vector3 p = pos;
    for (int i = 0; i < n && step > 0.0f; ++i) {
        Vector3 c = ToVector3(&cornerVerts[i * 3]);
        float segment = FlatDistance(p, c);
        if (step >= segment) {
            p = c;
            step -= segment;
        } else {
            Vector3 d = c - p;
            d.y = 0.0f;
            p = p + d * (step / segment);
            step = 0.0f;
        }
    }
    if (step > 0.0f && !endSeen)
        p = p + direction * step;
    float target[3];
    ToFloat3(p, target);
    const Vector3 before = ToVector3(s.corridor.getPos());
    s.corridor.movePosition(target, &query, &s.filter);
    const Vector3 after = ToVector3(s.corridor.getPos());
    s.remaining = std::max(0.0f, s.remaining - Vector3::Distance(before, after));
    if (reachesEnd && stoppingDistance <= 0.0f) {
        s.remaining = 0.0f;
        s.arrived = true;
        s.velocity = Vector3::zero;
    }

    Transform* t = transform();
    // Turning is skipped while the object already faces the path and nothing else moved it.
    if (updateRotation && newSpeed > 0.0f && direction != Vector3::zero &&
        (t->poseVersion() != s.poseVersion || Vector3::Dot(direction, s.facing) < 0.99999f)) {
        Quaternion look = Quaternion::LookRotation(direction);
        Quaternion turned = Quaternion::RotateTowards(t->rotation(), look, angularSpeed * dt);
        t->SetRotation(turned);
        s.facing = Quaternion::Angle(turned, look) < 0.01f ? direction : Vector3::zero;
        s.poseVersion = t->poseVersion();
    }
    WriteTransform();
}

// ---- Paths -----------------------------------------------------------------------------------------------

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!RequireOnMesh("SetDestination"))
        return false;
    AgentState& s = *state_;
    // The same point again keeps the path it already has.
    if (s.hasPath && !s.pathPending && (target - s.destination).sqrMagnitude() < 1e-8f)
        return true;
    s.destination = target;
    RequestPath();
    return true;
}

Vector3 NavMeshAgent::destination() const {
    return state_->destination;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (!RequireOnMesh("SetPath"))
        return false;
    NavMeshWorld* world = Sync();
    AgentState& s = *state_;
    const auto& refs = nav_internal::PathAccess::Polygons(path);
    if (path.status() == NavMeshPathStatus::PathInvalid || refs.empty() || path.corners().empty() ||
        nav_internal::PathAccess::WorldSerial(path) != world->serial()) {
        s.hasPath = s.pathPending = s.arrived = false;
        s.status = NavMeshPathStatus::PathInvalid;
        return false;
    }
    // The corridor starts at the agent's polygon: the path from there on when it passes it, else planned anew
    // toward the path's end.
    const dtPolyRef first = s.corridor.getFirstPoly();
    auto at = std::find(refs.begin(), refs.end(), static_cast<std::uint64_t>(first));
    s.destination = path.corners().back();
    if (at == refs.end()) {
        RefreshFilter();
        ComputePath(*world);
    } else {
        std::vector<dtPolyRef> polygons(at, refs.end());
        float end[3];
        ToFloat3(path.corners().back(), end);
        s.corridor.setCorridor(end, polygons.data(), static_cast<int>(polygons.size()));
        s.hasPath = true;
        s.pathPending = false;
        s.arrived = false;
        s.status = path.status();
        s.optimizeTimer = kOptimizeInterval;
        s.worldVersion = ~0ull;  // check the polygons at the next tick
    }
    Steer(*world, 0.0f);
    return s.hasPath;
}

void NavMeshAgent::ResetPath() {
    if (!RequireOnMesh("ResetPath"))
        return;
    AgentState& s = *state_;
    s.hasPath = s.pathPending = s.arrived = false;
    s.status = NavMeshPathStatus::PathInvalid;
    s.remaining = 0.0f;
    s.velocity = s.desiredVelocity = Vector3::zero;
    s.corridor.reset(s.corridor.getFirstPoly(), s.corridor.getPos());
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) {
    path.ClearCorners();
    if (!RequireOnMesh("CalculatePath"))
        return false;
    NavMeshWorld* world = Sync();
    AgentState& s = *state_;
    RefreshFilter();
    const Vector3 start = ToVector3(s.corridor.getPos());
    nav_internal::PolygonPath polygons;
    if (!nav_internal::FindPolygonPath(*world, s.filter, s.corridor.getFirstPoly(), start, target, polygons))
        return false;
    nav_internal::FillPath(*world, start, polygons, path);
    return path.status() != NavMeshPathStatus::PathInvalid;
}

// ---- State -----------------------------------------------------------------------------------------------

bool NavMeshAgent::hasPath() const {
    return state_->hasPath;
}
bool NavMeshAgent::pathPending() const {
    return state_->pathPending;
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    return state_->hasPath ? state_->status : NavMeshPathStatus::PathInvalid;
}

float NavMeshAgent::remainingDistance() const {
    if (!RequireOnMesh("GetRemainingDistance"))
        return std::numeric_limits<float>::infinity();
    const AgentState& s = *state_;
    if (s.pathPending)
        return std::numeric_limits<float>::infinity();
    return s.hasPath ? s.remaining : 0.0f;
}

bool NavMeshAgent::isStopped() const {
    if (!RequireOnMesh("isStopped"))
        return false;
    return state_->stopped;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    if (!RequireOnMesh("isStopped"))
        return;
    state_->stopped = stopped;
    if (stopped)
        state_->desiredVelocity = Vector3::zero;
}

Vector3 NavMeshAgent::velocity() const {
    return state_->velocity;
}
Vector3 NavMeshAgent::desiredVelocity() const {
    return state_->desiredVelocity;
}

bool NavMeshAgent::isOnNavMesh() const {
    Sync();
    return state_->onMesh;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavMeshWorld* world = Sync();
    if (!world)
        return false;
    AgentState& s = *state_;
    RefreshFilter();
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (!world->FindNearest(position, kPlaceExtents, s.filter, ref, nearest))
        return false;
    float p[3];
    ToFloat3(nearest, p);
    s.corridor.reset(ref, p);
    s.onMesh = true;
    s.hasPath = s.pathPending = s.arrived = false;
    s.status = NavMeshPathStatus::PathInvalid;
    s.velocity = s.desiredVelocity = Vector3::zero;
    s.remaining = 0.0f;
    WriteTransform();
    return true;
}

bool NavMeshAgent::updatePosition() const {
    return state_->updatePosition;
}

void NavMeshAgent::SetUpdatePosition(bool value) {
    AgentState& s = *state_;
    if (s.updatePosition == value)
        return;
    s.updatePosition = value;
    if (value)
        WriteTransform();
}

Vector3 NavMeshAgent::nextPosition() const {
    const AgentState& s = *state_;
    return s.onMesh ? ToVector3(s.corridor.getPos())
                    : transform()->position() - Vector3(0.0f, baseOffset, 0.0f);
}

void NavMeshAgent::SetNextPosition(const Vector3& position) {
    NavMeshWorld* world = Sync();
    AgentState& s = *state_;
    if (!world || !s.onMesh)
        return;
    float target[3];
    ToFloat3(position, target);
    if (FlatDistance(ToVector3(s.corridor.getPos()), position) > kJumpDistance ||
        !s.corridor.movePosition(target, &world->query(), &s.filter)) {
        Place(*world, position);
        return;
    }
    WriteTransform();
}

void NavMeshAgent::SetAreaCost(int area, float cost) {
    if (area < 0 || area >= kMaxAreas) {
        Debug::LogErrorFormat("NavMeshAgent.SetAreaCost: area {0} is outside 0 to {1}.", area, kMaxAreas - 1);
        return;
    }
    areaCostOverrides_[static_cast<size_t>(area)] = cost;
    state_->filterCostVersion = ~0ull;
}

float NavMeshAgent::GetAreaCost(int area) const {
    if (area < 0 || area >= kMaxAreas) {
        Debug::LogErrorFormat("NavMeshAgent.GetAreaCost: area {0} is outside 0 to {1}.", area, kMaxAreas - 1);
        return 0.0f;
    }
    float o = areaCostOverrides_[static_cast<size_t>(area)];
    return std::isnan(o)
               ? NavMeshSystem::Project(gameObject()->scene()->runtime()).areaCosts[static_cast<size_t>(area)]
               : o;
}

void NavMeshAgent::ClearAreaCost(int area) {
    areaCostOverrides_[static_cast<size_t>(area)] = kNoOverride;
}

}  // namespace engine
