// The human a forced passenger spawn takes when the pool is empty: the one farthest from the plane
// (later ones winning ties), so that nobody near the player vanishes.
#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "game/core/services/Resetor.h"

namespace game {

inline Resetor* FarthestFrom(const engine::Vector3& from, const std::vector<Resetor*>& candidates) {
    Resetor* farthest = nullptr;
    float best = -1.0f;
    for (Resetor* candidate : candidates) {
        if (!candidate)
            continue;
        const float distance = (candidate->transform()->position() - from).sqrMagnitude();
        if (distance >= best) {
            best = distance;
            farthest = candidate;
        }
    }
    return farthest;
}

}  // namespace game
