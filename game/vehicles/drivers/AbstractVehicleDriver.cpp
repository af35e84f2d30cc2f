#include "game/vehicles/drivers/AbstractVehicleDriver.h"

namespace game {

void AbstractVehicleDriver::Run(bool onlyThrowOutDriver_, bool useTargetTrigger, bool isPassenger_) {
    if (!Runnable(useTargetTrigger))
        return;
    onlyThrowOutDriver = onlyThrowOutDriver_;
    isPassenger = isPassenger_;
    BeforeRun.Raise();
    running = true;
}

}  // namespace game
