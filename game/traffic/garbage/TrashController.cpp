/*
 * Start looks up the player's Health once, and Update measures the distance to it each frame,
 * destroying the whole game object beyond ClearDistance. If Start finds no player, the piece
 * stays, since the lookup is not repeated.
 */
#include "game/traffic/garbage/TrashController.h"

#include "engine/core/GameObject.h"
#include "game/core/health/Health.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/traffic/garbage/GarbageSettings.h"

namespace game {

void TrashController::Start() {
    if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, false))
        playerHealth = player->GetComponent<Health>();
}

void TrashController::Update() {
    if (playerHealth && engine::Vector3::Distance(playerHealth->transform()->position(),
                                                  transform()->position()) > GarbageSettings::ClearDistance)
        engine::Object::Destroy(gameObject());
}

}  // namespace game
