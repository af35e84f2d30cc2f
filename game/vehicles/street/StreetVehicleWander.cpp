/*
 * Steers a vehicle by choosing destinations for its navigation agent. Find must come first, as it
 * fills the references the other methods use. Enable and Disable swap the agent with the obstacle,
 * and Update then picks or corrects the target.
 */
#include "game/vehicles/street/StreetVehicleWander.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "game/ai/npc/RandomPositionFinder.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/character/PlayerModel.h"

namespace game {

void StreetVehicleWander::Find(engine::GameObject* o) {
    vehicle = o;
    agent = CustomUnityExtensions::GetComponentSafe<engine::NavMeshAgent>(o);
    obstacle = o->GetComponent<engine::NavMeshObstacle>();
}

void StreetVehicleWander::NewRandomTarget() {
    if (!positionFinder)
        positionFinder = ServiceLocator::Get<RandomPositionFinder>(false);
    // When no point is found, the old destination stays and a later Update tries again.
    if (agent && positionFinder && vehicle)
        if (auto target = positionFinder->TryGetRandomTargetPoint(vehicle.get()))
            agent->SetDestination(*target);
}

void StreetVehicleWander::Enable() {
    if (agent)
        agent->SetEnabled(true);
    if (obstacle)
        obstacle->SetEnabled(false);
    if (agent && !agent->pathPending())
        NewRandomTarget();
}

void StreetVehicleWander::Disable() {
    if (agent)
        agent->SetEnabled(false);
    if (obstacle)
        obstacle->SetEnabled(true);
}

void StreetVehicleWander::SetFollowingPlayer(bool following, bool enabled) {
    // The old flag is compared before it is overwritten. Without a new target the agent would
    // first finish its way to the player's last known place.
    if (followingPlayer && !following && enabled && agent && !agent->pathPending())
        NewRandomTarget();
    followingPlayer = following;
}

void StreetVehicleWander::Update() {
    if (!agent || agent->pathPending())
        return;
    if (followingPlayer) {
        PlayerModel* model = ServiceLocator::GetPlayerModel();
        const engine::Transform* player = model ? model->Transform() : nullptr;
        // A player 0.4 m from the destination leaves the path alone, 0.6 m sets a new one, which
        // saves path searches for small moves.
        if (player && engine::Vector3::Distance(agent->destination(), player->position()) > FollowSlack)
            agent->SetDestination(player->position());
    } else if (agent->desiredVelocity().magnitude() < ArrivedSpeed) {
        NewRandomTarget();
    }
}

}  // namespace game
