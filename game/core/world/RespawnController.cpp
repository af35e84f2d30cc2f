/*
 * Respawning moves the same object and creates nothing; with RespawnCollider unset, only the
 * respawn at Start happens.
 */
#include "game/core/world/RespawnController.h"

#include "engine/math/Random.h"
#include "engine/physics/Collision.h"

namespace game {

void RespawnController::OnCollisionEnter(const engine::Collision& collision) {
    if (RespawnCollider && collision.collider() == RespawnCollider.get())
        Respawn();
}

void RespawnController::Respawn() {
    using engine::Random;
    // The rectangle's y serves as world z: the default range covers -5 to 5 on both x and z.
    transform()->SetPosition(
        engine::Vector3(Random::Range(StartingRange.x, StartingRange.x + StartingRange.width),
                        Random::Range(StartingMinHeight, StartingMaxHeight),
                        Random::Range(StartingRange.y, StartingRange.y + StartingRange.height)));
}

}  // namespace game
