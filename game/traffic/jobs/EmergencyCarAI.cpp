/*
 * Holds the state of one drive to a body and the steps that move it along. TakeSearchResult starts
 * the drive, NearBody tells when to halt, ForceStop exchanges the drive limit for the crew's wait,
 * and GetOutDue followed by SendDriverOut finishes the job. brakeTimer covers the driving phase
 * and getOutOffCarTimer the standing one. A derived class calls these steps from its own Update,
 * after OnDuty has agreed.
 */
#include "game/traffic/jobs/EmergencyCarAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ai/monitors/DeathEnemiesMonitor.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/traffic/car/AIVehicleModesHandler.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/driving/SkidBrake.h"
#include "game/traffic/driving/TargettingVehicleController.h"
#include "game/traffic/jobs/SireneController.h"
#include "game/vehicles/drivers/BikeDriver.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

void EmergencyCarAI::Awake() {
    using CustomUnityExtensions::GetComponentInChildrenSafe;
    using CustomUnityExtensions::GetComponentSafe;
    vehicleComponents = GetComponentSafe<VehicleComponents>(gameObject());
    vehicleModesHandler = GetComponentSafe<VehicleModesHandler>(gameObject());
    aiVehicleModesHandler = GetComponentInChildrenSafe<AIVehicleModesHandler>(gameObject(), true);
    targettingVehicleController = GetComponentInChildrenSafe<TargettingVehicleController>(gameObject(), true);
    skidBrake = GetComponentInChildrenSafe<SkidBrake>(gameObject(), true);
}

void EmergencyCarAI::Start() {
    // Scene services exist by now; a lookup made before they do would stay missed for the scene.
    deathEnemiesMonitor = ServiceLocator::Get<DeathEnemiesMonitor>();
}

bool EmergencyCarAI::InAIMode() const {
    return vehicleModesHandler && vehicleModesHandler->mode == VehicleMode::AI;
}

bool EmergencyCarAI::OnDuty() {
    if (!InAIMode()) {
        StopSirene();
        driverIsGettingOut = false;
        return false;
    }
    // The flag set by SendDriverOut is reset only when the car leaves AI mode, so the job rests
    // from the crew's exit until then.
    return !driverIsGettingOut;
}

void EmergencyCarAI::RunSirene() {
    if (sirene)
        sirene->Run();
}

void EmergencyCarAI::StopSirene() {
    if (sirene && sirene->Running())
        sirene->Stop();
}

float EmergencyCarAI::DistanceTo(const engine::Transform* target) const {
    // A missing target counts as 1e9 metres away, far outside a stop distance such as 18.5.
    return target ? engine::Vector3::Distance(target->position(), transform()->position()) : 1e9f;
}

bool EmergencyCarAI::TakeSearchResult(const game::DeathTarget& found) {
    deathTarget = found;
    if (deathTarget.IsValid()) {
        TargetBody();
        return false;
    }
    // The flag is left set for the caller to clear; otherwise each later empty search would report
    // the same drive as ending again.
    return targettingActivated;
}

// With a stop distance of 18.5, a body 18 metres away gives true until ForceStop starts the crew's
// wait. The distance test is then off while that wait runs, so standing near the body does not
// restart the 3 seconds each frame.
bool EmergencyCarAI::NearBody(float stopDistance) const {
    return deathTarget.IsValid() &&
           (brakeTimer.Done() ||
            (!getOutOffCarTimer.Running() && DistanceTo(deathTarget.TargetTransform()) < stopDistance));
}

bool EmergencyCarAI::GetOutDue() {
    if (!getOutOffCarTimer.Done())
        return false;
    getOutOffCarTimer.Stop();
    return true;
}

void EmergencyCarAI::TargetBody() {
    targettingActivated = true;
    if (targettingVehicleController && deathTarget.TargetTransform())
        targettingVehicleController->SetTarget(deathTarget.TargetTransform()->gameObject());
    if (aiVehicleModesHandler)
        aiVehicleModesHandler->SetMode(AIVehicleMode::Target);
    brakeTimer.Run(DriveToBodyLimit);
    // A wait left over from an earlier stop would send the crew out in the middle of this drive.
    getOutOffCarTimer.Stop();
    RunSirene();
}

void EmergencyCarAI::ReleaseTarget() {
    if (aiVehicleModesHandler)
        aiVehicleModesHandler->SetMode(AIVehicleMode::Common);
}

void EmergencyCarAI::ForceStop() {
    // An expired drive limit left in place would keep NearBody true, and the repeated ForceStop
    // would restart the crew's wait each frame.
    brakeTimer.Stop();
    if (skidBrake)
        skidBrake->ForceBrake(BrakeDuration);
    getOutOffCarTimer.Run(GetOutDelay);
}

bool EmergencyCarAI::SendDriverOut() {
    engine::Transform* driver = vehicleComponents ? vehicleComponents->driver.get() : nullptr;
    if (!driver)
        return false;
    driverIsGettingOut = true;
    // targettingActivated stays set here, so after duty resumes the first empty search makes
    // TakeSearchResult return true and the caller can put the car back to lane driving.
    deathTarget.Clear();
    if (targettingVehicleController)
        targettingVehicleController->ClearTarget();
    AbstractVehicleDriver* vehicleDriver = nullptr;
    if (vehicleComponents->type == VehicleType::Bike)
        vehicleDriver = driver->gameObject()->GetComponent<BikeDriver>();
    else
        vehicleDriver = driver->gameObject()->GetComponent<CarDriver>();
    if (vehicleDriver)
        vehicleDriver->Stop();
    else
        engine::Debug::LogError("The driver of '" + gameObject()->name() + "' has no driver component.");
    return true;
}

}  // namespace game
