/*
 * Makes fireParent settable from data; SkeletonEmitter reads it to place the fire.
 */
#include "game/player/effects/Skeleton.h"

#include "engine/data/Field.h"

namespace game {

void Skeleton::Describe(engine::TypeBuilder<Skeleton>& t) {
    engine::Field(t, "fireParent", &Skeleton::fireParent);
}

}  // namespace game
