#include "game/ai/npc/RandomPositionFinder.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/character/PlayerModel.h"

namespace game {

engine::Vector3 RandomPositionFinder::GetRandomTargetPoint(const engine::GameObject* origin) {
    (void)origin;
    PlayerModel* player = ServiceLocator::GetPlayerModel();
    engine::Transform* playerTransform = player ? player->Transform() : nullptr;
    if (!playerTransform)
        return engine::Vector3::zero;
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SampleRandomPosition(playerTransform->position(), SearchRadius, hit,
                                               engine::NavMesh::AllAreas))
        return engine::Vector3::zero;
    return hit.position;
}

}  // namespace game
