/*
 * Resets the world rotation every frame, writing only when it differs from zero.
 */
#include "game/player/effects/ParctileDirectionUp.h"

#include "engine/core/Transform.h"

namespace game {

void ParctileDirectionUp::Update() {
    if (transform()->eulerAngles() != engine::Vector3::zero)
        transform()->SetEulerAngles(engine::Vector3::zero);
}

}  // namespace game
