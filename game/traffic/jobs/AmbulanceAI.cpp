/*
 * Builds the ambulance's frame from the shared emergency-car steps: the duty check, the timed
 * search, the stop near the body and the crew's release, in that order. The base class holds the
 * target and the timers, and this class decides when to search and how a drive without a body
 * ends.
 */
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
    if (!OnDuty())
        return;
    if (checkDeathsTimer.Done()) {
        checkDeathsTimer.Run(SearchInterval);
        if (!deathTarget.IsValid() &&
            TakeSearchResult(deathEnemiesMonitor ? deathEnemiesMonitor->FindHealthTarget(
                                                       transform()->position(), SearchDistance)
                                                 : game::DeathTarget())) {
            // An empty search ended the drive. Clearing the flag keeps the next empty search from
            // ending it again, and stopping both timers keeps an old stop or crew release from
            // firing later.
            targettingActivated = false;
            if (targettingVehicleController)
                targettingVehicleController->ClearTarget();
            ReleaseTarget();
            brakeTimer.Stop();
            getOutOffCarTimer.Stop();
            StopSirene();
        }
    }
    if (NearBody(StopDistance))
        ForceStop();
    // GetOutDue comes first because it also stops the expired timer, so the wait is used up even
    // when the body has gone.
    if (GetOutDue() && deathTarget.IsValid())
        SendDriverOut();
}

}  // namespace game
