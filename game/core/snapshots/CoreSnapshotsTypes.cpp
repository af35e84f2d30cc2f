/*
 * Registers the snapshot component and its asset type, which must happen before data naming them
 * is read.
 */
#include "game/core/snapshots/CoreSnapshotsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/snapshots/GroupSnapperScript.h"
#include "game/core/snapshots/SnapScriptableObject.h"

namespace game {

void RegisterCoreSnapshotsTypes() {
    engine::TypeOf<GroupSnapperScript>();
    engine::TypeOf<SnapScriptableObject>();
}

}  // namespace game
