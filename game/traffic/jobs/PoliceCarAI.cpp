/*
 * Adds two reasons to stop and let the officer out to the shared emergency-car behaviour: a body
 * found by a timed search, and a pursuit of the player. CheckDeaths looks after the body target,
 * while Update checks both reasons each frame and drives the stop, the siren and the exit.
 */
#include "game/traffic/jobs/PoliceCarAI.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "game/ai/monitors/DeathEnemiesMonitor.h"
#include "game/ai/npc/AIScanner.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/status/CrimeManager.h"
#include "game/traffic/jobs/SireneController.h"

namespace game {

void PoliceCarAI::Describe(engine::TypeBuilder<PoliceCarAI>& t) {
    engine::Field(t, "sirene", &PoliceCarAI::sirene);
}

void PoliceCarAI::Awake() {
    EmergencyCarAI::Awake();
    scanner = CustomUnityExtensions::GetComponentInChildrenSafe<AIScanner>(gameObject(), true);
    checkDeathsTimer.Run(FirstSearchDelay);
}

void PoliceCarAI::Start() {
    EmergencyCarAI::Start();
    crimeManager = ServiceLocator::Get<CrimeManager>();
}

bool PoliceCarAI::PursuesPlayer() const {
    // The comparison is strict: with PursuitStars at 2, a pursuit needs at least three stars.
    return crimeManager && crimeManager->StarCount() > PursuitStars && scanner && scanner->HasTrackToPlayer();
}

void PoliceCarAI::CheckDeaths() {
    if (deathTarget.IsValid())
        return;
    // The car keeps `targettingActivated` and its controller's last target once it gave a body up.
    if (TakeSearchResult(deathEnemiesMonitor
                             ? deathEnemiesMonitor->FindAnyTarget(transform()->position(), SearchDistance)
                             : game::DeathTarget())) {
        ReleaseTarget();
        // A pursuit uses the same timers and siren, so they are cleared only when no pursuit needs
        // them.
        if (!PursuesPlayer()) {
            brakeTimer.Stop();
            getOutOffCarTimer.Stop();
            StopSirene();
        }
    }
}

void PoliceCarAI::Update() {
    if (!OnDuty())
        return;
    if (checkDeathsTimer.Done()) {
        checkDeathsTimer.Run(SearchInterval);
        CheckDeaths();
    }
    const bool pursuit = PursuesPlayer();
    if (NearBody(StopDistance) || (pursuit && !getOutOffCarTimer.Running())) {
        ForceStop();
        RunSirene();
    }
    // The reason must still hold when the exit falls due; otherwise the driver stays in.
    if (GetOutDue() && (deathTarget.IsValid() || pursuit))
        SendDriverOut();
}

}  // namespace game
