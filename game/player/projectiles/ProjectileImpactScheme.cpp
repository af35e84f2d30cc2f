/*
 * Binds the impact effects to their field names on top of what ScriptableObject describes, so that
 * a data asset can supply them.
 */
#include "game/player/projectiles/ProjectileImpactScheme.h"

#include "engine/data/Field.h"

namespace game {

void ProjectileImpactScheme::Describe(engine::TypeBuilder<ProjectileImpactScheme>& t) {
    t.Base<engine::ScriptableObject>();
    engine::Field(t, "concreteImpactPrefab", &ProjectileImpactScheme::concreteImpactPrefab);
    engine::Field(t, "metalImpactPrefab", &ProjectileImpactScheme::metalImpactPrefab);
    engine::Field(t, "bloodImpactPrefab", &ProjectileImpactScheme::bloodImpactPrefab);
}

}  // namespace game
