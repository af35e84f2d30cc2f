// StreetVehicleWander: the navigation of an NPC's street vehicle, shared by the bicycle's and the
// gyroboard's AI: roam between random targets on the navigation mesh, or chase the player while following.
#pragma once

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class NavMeshAgent;
class NavMeshObstacle;
}  // namespace engine

namespace game {

class RandomPositionFinder;

class StreetVehicleWander {
public:
    // The destination is re-aimed at the player when it lies farther than this from him.
    static constexpr float FollowSlack = 0.5f;
    // Slower than this (m/s) a roaming agent has arrived or is stuck.
    static constexpr float ArrivedSpeed = 0.1f;

    void Find(engine::GameObject* vehicle);
    // Agent on, obstacle off, and a first target when no path is pending.
    void Enable();
    void Disable();
    // Following switched from on to off while enabled picks a new target at once.
    void SetFollowingPlayer(bool following, bool enabled);
    bool FollowingPlayer() const { return followingPlayer; }
    void Update();

    engine::NavMeshAgent* Agent() const { return agent.get(); }

private:
    void NewRandomTarget();

    engine::Ref<engine::GameObject> vehicle;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::NavMeshObstacle> obstacle;
    engine::Ref<RandomPositionFinder> positionFinder;
    bool followingPlayer = false;
};

}  // namespace game
