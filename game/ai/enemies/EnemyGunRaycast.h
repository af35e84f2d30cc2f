// EnemyGunRaycast: the gunship's line of fire, a ray along the gun pivot's
// forward direction that tells whether the player is the first thing it meets.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class EnemyGunRaycast : public engine::MonoBehaviour {
public:
    // The default layer, impacts, the player, enemies, climbable walls and the
    // ground.
    static constexpr int LayerMask = 1063937;

    // True when the first thing within `distance` is on the player's layer or
    // belongs to the player.
    bool HitPlayer(float distance) const;
};

}  // namespace game
