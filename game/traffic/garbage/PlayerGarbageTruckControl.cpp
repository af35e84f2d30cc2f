/*
 * Turns held buttons into calls on the GarbageTruckManager found on the same object, and answers
 * the HUD by forwarding its questions to that manager. Awake looks up both collaborators and later
 * code checks them for null, so a truck without them ignores input and reports that nothing can be
 * done. Driving is gated on Player mode in FixedUpdate, while the Can queries do not look at the
 * mode.
 */
#include "game/traffic/garbage/PlayerGarbageTruckControl.h"

#include "game/core/input/InputUtils.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/garbage/GarbageTruckManager.h"

namespace game {

void PlayerGarbageTruckControl::Awake() {
    vehicleModesHandler = CustomUnityExtensions::GetComponentSafe<VehicleModesHandler>(gameObject());
    garbageTruckManager = CustomUnityExtensions::GetComponentSafe<GarbageTruckManager>(gameObject());
}

bool PlayerGarbageTruckControl::CanLift() const {
    return garbageTruckManager && garbageTruckManager->CanLift();
}
bool PlayerGarbageTruckControl::CanPitchforkUp() const {
    return garbageTruckManager && garbageTruckManager->CanPitchforkUp();
}
bool PlayerGarbageTruckControl::CanPitchforkDown() const {
    return garbageTruckManager && garbageTruckManager->CanPitchforkDown();
}
bool PlayerGarbageTruckControl::CanDumpStart() const {
    return garbageTruckManager && garbageTruckManager->CanDumpStart();
}
bool PlayerGarbageTruckControl::CanDumpEnd() const {
    return garbageTruckManager && garbageTruckManager->CanDumpEnd();
}

void PlayerGarbageTruckControl::FixedUpdate() {
    if (!garbageTruckManager || !vehicleModesHandler || vehicleModesHandler->mode != VehicleMode::Player) {
        // Forgetting the press here means a button still held when the player takes the wheel
        // counts as a new press and starts the dump in the first step.
        dumpStartHeld = false;
        return;
    }
    const bool dumpStart = InputUtils::DumpStart.IsPressed();
    if (dumpStart && !dumpStartHeld)
        garbageTruckManager->StartDump();
    dumpStartHeld = dumpStart;
    if (InputUtils::DumpEnd.IsPressed())
        garbageTruckManager->EndDump();
    if (InputUtils::PitchforkUp.IsPressed())
        garbageTruckManager->LiftUp();
    if (InputUtils::PitchforkDown.IsPressed())
        garbageTruckManager->LiftDown();
    if (InputUtils::LiftContainer.IsPressed())
        garbageTruckManager->Collect();
}

}  // namespace game
