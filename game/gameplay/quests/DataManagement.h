// DataManagement: what an objective releases of its owner's shared data when it is activated.
#pragma once

#include "engine/core/TypeRegistry.h"

namespace game {

struct DataManagement {
    // Release the quest vehicle (left in the world).
    bool CleanVehicle = false;
    // Release the quest NPC.
    bool CleanNPC = false;

    static void Describe(engine::TypeBuilder<DataManagement>& t);
};

}  // namespace game
