#include "game/gameplay/vehicleobjectives/ObjectiveDriveTo.h"

#include "engine/data/Field.h"
#include "game/gameplay/quests/ObjectiveData.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/character/PlayerMonitor.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

void ObjectiveDriveTo::Describe(engine::TypeBuilder<ObjectiveDriveTo>& t) {
    t.Base<GameplayObjective>();
    engine::Field(t, "reachDistance", &ObjectiveDriveTo::reachDistance);
}

void ObjectiveDriveTo::OnInitialized() {
    allWaypoints.clear();
    for (ObjectiveWaypoint* waypoint : GetComponentsInChildren<ObjectiveWaypoint>(true))
        allWaypoints.emplace_back(waypoint);
}

void ObjectiveDriveTo::OnActivated() {
    waypoints = allWaypoints;
}

void ObjectiveDriveTo::OnReset() {
    for (const auto& waypoint : allWaypoints)
        if (waypoint)
            waypoint->SetActive(false);
    currentWaypoint = nullptr;
}

void ObjectiveDriveTo::OnUpdate(float) {
    if (Data() && Data()->IsVehicleKilled) {
        Fail();
        return;
    }
    engine::Transform* player = Player() ? Player()->Transform() : nullptr;
    if (!player)
        return;
    if (allWaypoints.empty()) {
        if (engine::Vector3::Distance(player->position(), ObjectPosition()) < reachDistance)
            Finish();
        return;
    }
    PlayerMonitor* monitor = Player()->PlayerMonitor();
    VehicleComponents* driven = monitor ? monitor->GetVehicle() : nullptr;
    if (!driven || !Data() || driven != Data()->Vehicle() || !driven->driver)
        return;
    if (!currentWaypoint) {
        if (waypoints.empty()) {
            Finish();
            return;
        }
        currentWaypoint = waypoints.front();
        waypoints.erase(waypoints.begin());
        if (currentWaypoint)
            currentWaypoint->SetActive(true);
        return;
    }
    if (engine::Vector3::Distance(player->position(), currentWaypoint->Position()) <= reachDistance) {
        currentWaypoint->SetActive(false);
        currentWaypoint = nullptr;
    }
}

engine::Vector3 ObjectiveDriveTo::GetNavigationPosition() const {
    return currentWaypoint ? currentWaypoint->Position() : ObjectPosition();
}

}  // namespace game
