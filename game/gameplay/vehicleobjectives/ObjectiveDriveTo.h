// ObjectiveDriveTo: the player must drive the quest vehicle along the route of its waypoints, one shown at
// a time; without waypoints, reach the objective's place by any means.
#pragma once

#include <vector>

#include "game/gameplay/quests/GameplayObjective.h"
#include "game/gameplay/vehicleobjectives/ObjectiveWaypoint.h"

namespace game {

class ObjectiveDriveTo : public GameplayObjective {
public:
    float reachDistance = 2.0f;

    ObjectiveDriveTo() {
        allWaypoints.reserve(16);
        waypoints.reserve(16);
    }
    ObjectiveDriveTo(const ObjectiveDriveTo& other)
        : GameplayObjective(other), reachDistance(other.reachDistance) {}

    ObjectiveWaypoint* CurrentWaypoint() const { return currentWaypoint.get(); }

    static void Describe(engine::TypeBuilder<ObjectiveDriveTo>& t);

protected:
    void OnInitialized() override;
    void OnActivated() override;
    void OnReset() override;
    void OnUpdate(float deltaTime) override;
    engine::Vector3 GetNavigationPosition() const override;

private:
    // Runtime state
    engine::Ref<ObjectiveWaypoint> currentWaypoint;
    std::vector<engine::Ref<ObjectiveWaypoint>> allWaypoints;
    std::vector<engine::Ref<ObjectiveWaypoint>> waypoints;
};

}  // namespace game
