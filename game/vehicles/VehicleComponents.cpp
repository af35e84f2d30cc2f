#include "game/vehicles/VehicleComponents.h"

#include "engine/data/Field.h"
#include "game/core/Health.h"

namespace game {

void VehicleComponents::Describe(engine::TypeBuilder<VehicleComponents>& t) {
    engine::Field(t, "cameraTarget", &VehicleComponents::cameraTarget);
    engine::Field(t, "cameraViewSetting", &VehicleComponents::cameraViewSetting);
    engine::Field(t, "health", &VehicleComponents::health);
}

}  // namespace game
