// NavMeshSystem: the navigation state of one scene: the mesh installed for it, and the agents and obstacles
// on its objects, which it ticks in the physics step, before the physics system (so that bodies see the
// moves). The persistent scene's system also keeps the project's area table.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneSystem.h"
#include "engine/nav/internal/DetourSupport.h"
#include "engine/nav/internal/NavMeshWorld.h"

namespace engine {
class NavMeshAgent;
class NavMeshObstacle;
class Runtime;
class Scene;
}  // namespace engine

namespace engine::nav_internal {

// What the whole runtime shares: the area table and the serial numbers of installed meshes.
struct NavMeshProject {
    NavMeshProject();
    std::array<std::string, kMaxAreas> areaNames;
    std::array<float, kMaxAreas> areaCosts;
    // Bumped when an area cost changes (the project's or any agent's own), so agents set up their filter
    // again.
    unsigned long long costVersion = 0;
    unsigned long long lastWorldSerial = 0;
};

class NavMeshSystem : public SceneSystem {
public:
    static constexpr int kOrder = -100;
    // Paths are planned at the start of each tick in the order they were asked for, until the tick's
    // budget of searched polygons is spent (a path begun is finished); the agents left wait with a pending
    // path for the next tick. The count of nodes is the same in every run, so runs stay the same.
    static constexpr int kPathNodesPerTick = 4096;

    ~NavMeshSystem() override;
    int Order() const override { return kOrder; }
    void Simulate(float fixedDeltaTime) override;

    static NavMeshSystem& Of(Scene& scene);
    // The mesh agents and queries use: the active scene's, else the persistent scene's.
    static NavMeshWorld* CurrentWorld(Runtime& runtime);
    // The mesh for the current runtime; nothing without a runtime or a mesh.
    static NavMeshWorld* CurrentWorld();
    static NavMeshProject& Project(Runtime& runtime);
    // The installed mesh with that serial number, if it is still installed.
    static NavMeshWorld* FindWorld(Runtime& runtime, unsigned long long serial);

    void Install(std::shared_ptr<NavMeshWorld> world);
    const std::shared_ptr<NavMeshWorld>& world() const { return world_; }

    void Add(NavMeshAgent* agent);
    void Remove(NavMeshAgent* agent);
    void Add(NavMeshObstacle* obstacle);
    void Remove(NavMeshObstacle* obstacle);
    const std::vector<NavMeshAgent*>& agents() const { return agents_; }
    // Puts the agent's path request at the end of the queue; its number goes to the agent's state.
    void QueuePath(NavMeshAgent* agent, unsigned long long& request);
    // Whether a request made during this tick's agent pass (an agent placed anew) may be planned at once:
    // every earlier one is planned and budget is left. The planner tells what it spent.
    bool MayPlanNow() const { return queueDrained_ && spent_ < kPathNodesPerTick; }
    void Spend(int nodes) { spent_ += nodes; }

private:
    void PlanPaths(NavMeshWorld* world);

    struct PathRequest {
        Ref<NavMeshAgent> agent;
        unsigned long long number = 0;
    };
    std::deque<PathRequest> pathQueue_;
    unsigned long long lastRequest_ = 0;
    // This tick's planning: the nodes spent and whether the queue ran empty.
    int spent_ = 0;
    bool queueDrained_ = false;
    std::shared_ptr<NavMeshWorld> world_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
    NavMeshProject project_;
};

}  // namespace engine::nav_internal
