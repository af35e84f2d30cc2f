/*
 * Casts one ray from its own transform and judges only the first collider met, so a wall or an
 * enemy in between blocks the shot.
 */
#include "game/ai/enemies/EnemyGunRaycast.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/health/WhoIs.h"
#include "game/core/health/WhoIsEntities.h"
#include "game/core/services/Layers.h"

namespace game {

// Ties the number in the header to the layer constants: renumbering a layer stops the build
// instead of silently changing what the ray meets.
static_assert(EnemyGunRaycast::LayerMask ==
              (1 << Layers::Default | 1 << Layers::Impact | 1 << Layers::Player | 1 << Layers::Enemy |
               1 << Layers::Climbable | 1 << Layers::Ground));

bool EnemyGunRaycast::HitPlayer(float distance) const {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(transform()->position(), transform()->forward(), hit, distance, LayerMask))
        return false;
    if (hit.collider()->gameObject()->layer() == Layers::Player)
        return true;
    // Catches colliders that belong to the player but sit on another layer of the mask.
    return WhoIs::Compare(hit.collider(), WhoIs::Entities().Player);
}

}  // namespace game
