/*
 * Each physics step first handles leaving AI mode, then refreshes the target when the search timer
 * is done, then works the brake, cannon and turret against the target held. targetFire links the
 * stages: the search sets or clears it, and the steps in between go on using it.
 * targettingActivated records that a drive is under way, so that it is wound down once when no
 * fire is left.
 */
#include "game/traffic/jobs/FiretruckAI.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "game/ai/monitors/FiresMonitor.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/traffic/car/AIVehicleModesHandler.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/driving/SkidBrake.h"
#include "game/traffic/driving/TargettingVehicleController.h"
#include "game/traffic/jobs/FiretruckCannon.h"
#include "game/traffic/jobs/FiretruckTowerControl.h"
#include "game/traffic/jobs/SireneController.h"
#include "game/vehicles/damage/FireManager.h"

namespace game {

void FiretruckAI::Describe(engine::TypeBuilder<FiretruckAI>& t) {
    engine::Field(t, "sirene", &FiretruckAI::sirene);
}

void FiretruckAI::Awake() {
    using CustomUnityExtensions::GetComponentInChildrenSafe;
    vehicleModesHandler = CustomUnityExtensions::GetComponentSafe<VehicleModesHandler>(gameObject());
    aiVehicleModesHandler = GetComponentInChildrenSafe<AIVehicleModesHandler>(gameObject(), true);
    targettingVehicleController = GetComponentInChildrenSafe<TargettingVehicleController>(gameObject(), true);
    skidBrake = GetComponentInChildrenSafe<SkidBrake>(gameObject(), true);
    towerControl = GetComponentInChildrenSafe<Firetruck::TankTowerControl>(gameObject(), true);
    cannon = GetComponentInChildrenSafe<Firetruck::Cannon>(gameObject(), true);
    checkFiresTimer.Run(SearchInterval);
}

void FiretruckAI::Start() {
    firesMonitor = ServiceLocator::Get<FiresMonitor>();
}

void FiretruckAI::FixedUpdate() {
    if (!vehicleModesHandler || vehicleModesHandler->mode != VehicleMode::AI) {
        // The reset depends on the turret still being in the Target state that this class gave it.
        // Once the turret is sent Home the cannon is no longer cleared here, so another user's jet
        // is not cut off step after step.
        if (towerControl && towerControl->State() == Firetruck::TowerState::Target) {
            towerControl->SetState(Firetruck::TowerState::Home);
            if (cannon)
                cannon->Clear();
        }
        if (sirene && sirene->Running())
            sirene->Stop();
        return;
    }
    if (checkFiresTimer.Done()) {
        checkFiresTimer.Run(SearchInterval);
        // A target that still burns is kept, even if another fire is nearer. Since this is tested
        // only when the timer is done, the truck may go on spraying for up to 2 seconds after the
        // fire is out.
        if (!targetFire || !targetFire->IsInFire()) {
            FireManager* found =
                firesMonitor ? firesMonitor->FindFireWithinDistance(transform()->position(), SearchDistance)
                             : nullptr;
            if (found) {
                targetFire = found;
                targettingActivated = true;
                if (targettingVehicleController)
                    targettingVehicleController->SetTarget(found->gameObject());
                if (aiVehicleModesHandler)
                    aiVehicleModesHandler->SetMode(AIVehicleMode::Target);
                if (sirene)
                    sirene->Run();
            } else {
                targetFire = nullptr;
                // A truck with nothing to do comes here after each failed search. The flag limits
                // the reset to the end of a real drive, so the driving mode is not overwritten
                // every 2 seconds.
                if (targettingActivated) {
                    targettingActivated = false;
                    if (targettingVehicleController)
                        targettingVehicleController->ClearTarget();
                    if (aiVehicleModesHandler)
                        aiVehicleModesHandler->SetMode(AIVehicleMode::Common);
                    if (sirene)
                        sirene->Stop();
                }
            }
        }
    }
    if (!targetFire) {
        if (cannon)
            cannon->Clear();
        return;
    }
    const float d = engine::Vector3::Distance(targetFire->transform()->position(), transform()->position());
    // The brake is requested again in every step within range, so it does not depend on a single
    // 5-second request. At 12 metres the truck brakes and sprays; at 20 it does neither, and
    // Control(false) keeps the jet off.
    if (d < SprayDistance && skidBrake)
        skidBrake->ForceBrake(BrakeTime);
    if (cannon)
        cannon->Control(d < SprayDistance);
    // The turret is set on the fire at any distance, so it can turn during the approach while the
    // jet waits for the 15 metres.
    if (towerControl) {
        towerControl->targetTransform = targetFire->transform();
        towerControl->SetState(Firetruck::TowerState::Target);
    }
}

}  // namespace game
