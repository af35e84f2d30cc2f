#include "engine/nav/internal/NavMeshSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/internal/AgentState.h"

namespace engine::nav_internal {

NavMeshProject::NavMeshProject() {
    areaNames[0] = "Walkable";
    areaNames[1] = "Not Walkable";
    areaNames[2] = "Jump";
    areaCosts.fill(1.0f);
    areaCosts[2] = 2.0f;
}

NavMeshSystem::~NavMeshSystem() {
    // Objects kept across a scene load have moved to another scene: their parts go on in its system.
    auto agents = std::move(agents_);
    for (NavMeshAgent* a : agents) {
        a->system_ = nullptr;
        Scene* s = a->gameObject() ? a->gameObject()->scene() : nullptr;
        if (s && s != scene() && a->IsAlive())
            Of(*s).Add(a);
    }
    auto obstacles = std::move(obstacles_);
    for (NavMeshObstacle* o : obstacles) {
        o->system_ = nullptr;
        Scene* s = o->gameObject() ? o->gameObject()->scene() : nullptr;
        if (s && s != scene() && o->IsAlive())
            Of(*s).Add(o);
    }
}

NavMeshSystem& NavMeshSystem::Of(Scene& scene) {
    return scene.System<NavMeshSystem>();
}

NavMeshWorld* NavMeshSystem::CurrentWorld(Runtime& runtime) {
    for (Scene* scene : {&runtime.activeScene(), &runtime.persistentScene()})
        if (auto* s = scene->FindSystem<NavMeshSystem>(); s && s->world_)
            return s->world_.get();
    return nullptr;
}

NavMeshWorld* NavMeshSystem::CurrentWorld() {
    Runtime* runtime = Runtime::Current();
    return runtime ? CurrentWorld(*runtime) : nullptr;
}

NavMeshWorld* NavMeshSystem::FindWorld(Runtime& runtime, unsigned long long serial) {
    for (Scene* scene : {&runtime.activeScene(), &runtime.persistentScene()})
        if (auto* s = scene->FindSystem<NavMeshSystem>(); s && s->world_ && s->world_->serial() == serial)
            return s->world_.get();
    return nullptr;
}

NavMeshProject& NavMeshSystem::Project(Runtime& runtime) {
    return Of(runtime.persistentScene()).project_;
}

void NavMeshSystem::Install(std::shared_ptr<NavMeshWorld> world) {
    if (world)
        world->SetSerial(++Project(scene()->runtime()).lastWorldSerial);
    world_ = std::move(world);
}

void NavMeshSystem::Add(NavMeshAgent* agent) {
    if (agent->system_ == this)
        return;
    agent->system_ = this;
    agent->systemIndex_ = agents_.size();
    agents_.push_back(agent);
    // A path asked for in another scene's system is planned here.
    agent->QueuePendingPath();
}

void NavMeshSystem::QueuePath(NavMeshAgent* agent, unsigned long long& request) {
    request = ++lastRequest_;
    pathQueue_.push_back({agent, request});
}

void NavMeshSystem::PlanPaths(NavMeshWorld* world) {
    spent_ = 0;
    queueDrained_ = false;
    if (!world)
        return;
    while (!pathQueue_.empty() && spent_ < kPathNodesPerTick) {
        PathRequest request = std::move(pathQueue_.front());
        pathQueue_.pop_front();
        NavMeshAgent* agent = request.agent.get();
        // A request is stale when the agent left, was planned or cancelled since, or asked again.
        if (!agent || agent->system_ != this || !agent->state_->pathPending ||
            agent->state_->pathRequest != request.number)
            continue;
        spent_ += agent->PlanPath(*world);
    }
    queueDrained_ = pathQueue_.empty();
}

void NavMeshSystem::Remove(NavMeshAgent* agent) {
    if (agent->system_ != this)
        return;
    size_t i = agent->systemIndex_;
    agents_[i] = agents_.back();
    agents_[i]->systemIndex_ = i;
    agents_.pop_back();
    agent->system_ = nullptr;
}

void NavMeshSystem::Add(NavMeshObstacle* obstacle) {
    if (obstacle->system_ == this)
        return;
    obstacle->system_ = this;
    obstacle->systemIndex_ = obstacles_.size();
    obstacles_.push_back(obstacle);
}

void NavMeshSystem::Remove(NavMeshObstacle* obstacle) {
    if (obstacle->system_ != this)
        return;
    size_t i = obstacle->systemIndex_;
    obstacles_[i] = obstacles_.back();
    obstacles_[i]->systemIndex_ = i;
    obstacles_.pop_back();
    obstacle->system_ = nullptr;
}

void NavMeshSystem::Simulate(float fixedDeltaTime) {
    Runtime& runtime = scene()->runtime();
    NavMeshWorld* world = CurrentWorld(runtime);
    const double now = runtime.time().fixedTime;
    // Obstacles first, so that agents see the carved mesh in the same tick.
    for (size_t i = 0; i < obstacles_.size();) {
        NavMeshObstacle* o = obstacles_[i];
        if (Scene* s = o->gameObject()->scene(); s != scene()) {
            Remove(o);
            Of(*s).Add(o);
            continue;
        }
        o->Tick(world, now);
        ++i;
    }
    if (world)
        world->Update();
    PlanPaths(world);
    for (size_t i = 0; i < agents_.size();) {
        NavMeshAgent* a = agents_[i];
        if (Scene* s = a->gameObject()->scene(); s != scene()) {
            Remove(a);
            Of(*s).Add(a);
            continue;
        }
        a->Tick(world, fixedDeltaTime);
        ++i;
    }
}

}  // namespace engine::nav_internal
