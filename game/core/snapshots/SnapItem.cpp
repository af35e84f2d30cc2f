/*
 * Binds the three parts of a pose to the field names used in the type's description.
 */
#include "game/core/snapshots/SnapItem.h"

#include "engine/data/Field.h"

namespace game {

void SnapItem::Describe(engine::TypeBuilder<SnapItem>& t) {
    engine::Field(t, "index", &SnapItem::index);
    engine::Field(t, "position", &SnapItem::position);
    engine::Field(t, "rotation", &SnapItem::rotation);
}

}  // namespace game
