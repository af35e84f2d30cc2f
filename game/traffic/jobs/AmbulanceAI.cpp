#include "game/traffic/jobs/AmbulanceAI.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "game/ai/monitors/DeathEnemiesMonitor.h"
#include "game/traffic/driving/TargettingVehicleController.h"
#include "game/traffic/jobs/SireneController.h"

namespace game {

void AmbulanceAI::Describe(engine::TypeBuilder<AmbulanceAI>& t) {
    engine::Field(t, "sirene", &AmbulanceAI::sirene);
}

void AmbulanceAI::Awake() {
    EmergencyCarAI::Awake();
    checkDeathsTimer.Run(SearchInterval);
}

void AmbulanceAI::Update() {
    if (!InAIMode()) {
        StopSirene();
        driverIsGettingOut = false;
        return;
    }
    if (driverIsGettingOut)
        return;
    if (checkDeathsTimer.Done()) {
        checkDeathsTimer.Run(SearchInterval);
        if (!deathTarget.IsValid()) {
            deathTarget = deathEnemiesMonitor
                              ? deathEnemiesMonitor->FindHealthTarget(transform()->position(), SearchDistance)
                              : game::DeathTarget();
            if (deathTarget.IsValid()) {
                TargetBody();
            } else if (targettingActivated) {
                targettingActivated = false;
                if (targettingVehicleController)
                    targettingVehicleController->ClearTarget();
                ReleaseTarget();
                brakeTimer.Stop();
                getOutOffCarTimer.Stop();
                StopSirene();
            }
        }
    }
    if (deathTarget.IsValid() &&
        (brakeTimer.Done() ||
         (!getOutOffCarTimer.Running() && DistanceTo(deathTarget.TargetTransform()) < StopDistance)))
        ForceStop();
    if (getOutOffCarTimer.Done()) {
        getOutOffCarTimer.Stop();
        if (deathTarget.IsValid())
            SendDriverOut();
    }
}

}  // namespace game
