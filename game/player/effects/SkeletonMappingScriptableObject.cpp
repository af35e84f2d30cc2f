/*
 * Binds the skeleton templates, the fire templates and the bone list to named fields, after adding
 * what the ScriptableObject base describes. The type holds data only, so whoever refers to it
 * decides which template to use and when.
 */
#include "game/player/effects/SkeletonMappingScriptableObject.h"

#include "engine/data/Field.h"

namespace game {

void SkeletonMappingScriptableObject::Describe(engine::TypeBuilder<SkeletonMappingScriptableObject>& t) {
    using Self = SkeletonMappingScriptableObject;
    t.Base<engine::ScriptableObject>();
    engine::Field(t, "skeletonPrefab", &Self::skeletonPrefab);
    engine::Field(t, "burnedSkeletonPrefab", &Self::burnedSkeletonPrefab);
    engine::Field(t, "greenSkeletonPrefab", &Self::greenSkeletonPrefab);
    engine::Field(t, "electrifiedSkeletonPrefab", &Self::electrifiedSkeletonPrefab);
    engine::Field(t, "skeletonFirePrefab", &Self::skeletonFirePrefab);
    engine::Field(t, "greenSkeletonFirePrefab", &Self::greenSkeletonFirePrefab);
    engine::Field(t, "items", &Self::items);
}

}  // namespace game
