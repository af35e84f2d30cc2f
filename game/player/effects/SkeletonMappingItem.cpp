/*
 * Binds the two values of a mapping entry to the field names its type description exposes.
 */
#include "game/player/effects/SkeletonMappingItem.h"

#include "engine/data/Field.h"

namespace game {

void SkeletonMappingItem::Describe(engine::TypeBuilder<SkeletonMappingItem>& t) {
    engine::Field(t, "bone", &SkeletonMappingItem::bone);
    engine::Field(t, "difference", &SkeletonMappingItem::difference);
}

}  // namespace game
