#include "game/ai/dogs/DogAIController.h"

#include "engine/core/Transform.h"

namespace game {

void DogAIController::Spawn(const engine::Vector3& position) {
    transform()->SetPosition(position);
    running_ = true;
}

void DogAIController::Despawn() {
    running_ = false;
}

void DogAIController::Respawn(const engine::Vector3& position) {
    transform()->SetPosition(position);
    running_ = true;
}

}  // namespace game
