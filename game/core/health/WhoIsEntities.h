// WhoIsEntities: the twelve entity kinds of the collider classifier.
#pragma once

#include <memory>

#include "game/core/health/WhoIsItemDefinition.h"

namespace game {

using WhoIsDefinition = std::shared_ptr<const WhoIsItemDefinition>;

// Copies of this object share the same definitions, while a second default-constructed one makes
// new pointers that compare unequal to these.
class WhoIsEntities {
public:
    WhoIsEntities();

    WhoIsDefinition Player;
    WhoIsDefinition Enemy;
    WhoIsDefinition RagdollablePlayer;
    WhoIsDefinition RagdollableEnemy;
    WhoIsDefinition RagdollPart;
    WhoIsDefinition Vehicle;
    WhoIsDefinition FallenVehiclePart;
    // Gyroboard, Bicycle and Skateboard count only through their child collider tag, not through a
    // collider on the root.
    WhoIsDefinition Gyroboard;
    WhoIsDefinition Bicycle;
    WhoIsDefinition Skateboard;
    WhoIsDefinition Lamp;
    WhoIsDefinition Dog;
};

}  // namespace game
