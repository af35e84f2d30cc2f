/*
 * Turns a decaying crime value into stars and lets the top star count call in bosses. Each Update
 * lowers the value, recounts the stars, tries a boss spawn and then sees to the alarm, in that
 * order, so each step works on fresh results. Two things gate a boss: the spawnBoss flag, and
 * spawnedVehicles, which the spawners' events keep up to date. When a boss goes or a spawn fails,
 * the flag drops and a coroutine raises it again later.
 */
#include "game/player/status/CrimeManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"
#include "game/ai/enemies/MechAIController.h"
#include "game/ai/framework/AIController.h"
#include "game/ai/spawners/AIVehicleSpawner.h"
#include "game/core/panels/CameraSounds.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/ragdoll/RagdollInteractor.h"

namespace game {

void CrimeManager::Describe(engine::TypeBuilder<CrimeManager>& t) {
    engine::Field(t, "decreaseCriminalitySpeed", &CrimeManager::decreaseCriminalitySpeed);
    engine::Field(t, "maxCrime", &CrimeManager::maxCrime);
    engine::Field(t, "criminalityTresholds", &CrimeManager::criminalityTresholds);
    engine::Field(t, "killPersonWeight", &CrimeManager::killPersonWeight);
    engine::Field(t, "punchPersonWeight", &CrimeManager::punchPersonWeight);
    engine::Field(t, "shotPersonWeight", &CrimeManager::shotPersonWeight);
    engine::Field(t, "hitPersonByVehicleWeight", &CrimeManager::hitPersonByVehicleWeight);
    engine::Field(t, "stealVehicleWeight", &CrimeManager::stealVehicleWeight);
    engine::Field(t, "killPersonGansterWeight", &CrimeManager::killPersonGansterWeight);
    engine::Field(t, "Alarm", &CrimeManager::Alarm);
}

void CrimeManager::Awake() {
    panelsManager = ServiceLocator::Get<PanelsManager>();
    sounds = ServiceLocator::Get<CameraSounds>();
    // The player may be made after the scene's services; SetBusted looks again when it is not there yet.
    if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, false))
        playerRagdollInteractor = CustomUnityExtensions::GetComponentSafe<RagdollInteractor>(player);
    // TrySpawnBoss indexes this list with 0 or 1, so it needs both entries even when a spawner was
    // not found; a null one is skipped wherever the list is walked.
    vehicleSpawners = {ServiceLocator::Get<AIMechSpawner>(), ServiceLocator::Get<AITankSpawner>()};
    for (const engine::Ref<AIVehicleSpawner>& spawner : vehicleSpawners) {
        if (!spawner)
            continue;
        spawner->Spawned.Add(this, &CrimeManager::OnVehicleSpawned);
        spawner->Despawned.Add(this, &CrimeManager::OnVehicleDespawned);
    }
}

void CrimeManager::OnDestroy() {
    for (const engine::Ref<AIVehicleSpawner>& spawner : vehicleSpawners) {
        if (!spawner)
            continue;
        spawner->Spawned.Remove(this, &CrimeManager::OnVehicleSpawned);
        spawner->Despawned.Remove(this, &CrimeManager::OnVehicleDespawned);
    }
}

void CrimeManager::Update() {
    // At the default speed of 2 per second, one killing worth 110 fades to zero in 55 seconds.
    criminalityValue =
        std::max(0.0f, criminalityValue - decreaseCriminalitySpeed * engine::Time::deltaTime());
    UpdateStars();
    if (!criminalityTresholds.empty() && starCount == static_cast<int>(criminalityTresholds.size()))
        TrySpawnBoss();
    UpdateAlarm();
}

void CrimeManager::UpdateStars() {
    const int top = static_cast<int>(criminalityTresholds.size());
    int stars = 0;
    // Searches from the top, so the first threshold passed gives the count. With thresholds 10,
    // 20, 30, 40 and 50, a value of 35 fails at 50 and 40, passes 30 and yields 3 stars; exactly
    // 30 yields 2.
    for (int i = top; i > 0; --i) {
        if (criminalityValue > criminalityTresholds[static_cast<size_t>(i - 1)]) {
            stars = i;
            break;
        }
    }
    // Raises the flag just on the step up to the top count. While the count stays there, the flag
    // comes back through ReleaseBoss instead.
    if (top > 0 && stars == top && lastStarCount != top)
        spawnBoss = true;
    starCount = stars;
    lastStarCount = stars;
}

float CrimeManager::WeightOf(CrimeType crimeType) const {
    switch (crimeType) {
        case CrimeType::KillPerson:
            return killPersonWeight;
        case CrimeType::PunchPerson:
            return punchPersonWeight;
        case CrimeType::ShotPerson:
            return shotPersonWeight;
        case CrimeType::HitPersonByVehicle:
            return hitPersonByVehicleWeight;
        case CrimeType::StealVehicle:
            return stealVehicleWeight;
        case CrimeType::KillPersonGanster:
            return killPersonGansterWeight;
    }
    return 0.0f;
}

void CrimeManager::MarkCrime(CrimeType crimeType) {
    // 950 plus a killing of 110 ends at the default cap of 1000. A value that SetCrime put above
    // the cap is pulled down to it by the next crime.
    criminalityValue = std::min(criminalityValue + WeightOf(crimeType), maxCrime);
}

void CrimeManager::SetBusted(bool value) {
    busted = value;
    if (!playerRagdollInteractor)
        playerRagdollInteractor = CustomUnityExtensions::GetComponentSafe<RagdollInteractor>(
            ServiceLocator::GetGameObject(Tags::Player));
    // Passing false lets the player stand up again but leaves the panels as they are.
    if (playerRagdollInteractor)
        playerRagdollInteractor->standUpBlocked = value;
    if (value && panelsManager)
        panelsManager->ShowPanel(PanelType::Busted);
}

// The arrest state is not part of this reset; SetBusted(false) ends it.
void CrimeManager::ResetStates() {
    criminalityValue = 0.0f;
    starCount = 0;
    for (const engine::Ref<AIVehicleSpawner>& spawner : vehicleSpawners)
        if (spawner)
            spawner->DespawnAll();
}

void CrimeManager::OnVehicleSpawned() {
    ++spawnedVehicles;
}

void CrimeManager::OnVehicleDespawned() {
    spawnBoss = false;
    ReleaseBossLater();
    // The floor at zero keeps a surplus despawn event from making the count negative, which would
    // let a second boss in beside the next one.
    spawnedVehicles = std::max(0, spawnedVehicles - 1);
    // Forgetting the boss also silences the alarm, since CanPlayAlarm looks at this reference.
    lastSpawnedVehicle = nullptr;
}

void CrimeManager::TrySpawnBoss() {
    // A successful spawn leaves spawnBoss set; from then on it is the count, raised by the Spawned
    // event, that holds back the next boss.
    if (!spawnBoss || spawnedVehicles > 0)
        return;
    AIVehicleSpawner* spawner = vehicleSpawners[static_cast<size_t>(engine::Random::Range(0, 2))].get();
    AIController* boss = spawner ? spawner->SpawnRandomAI() : nullptr;
    if (!boss) {
        // Without dropping the flag, a failed spawn would be tried again on the very next frame.
        spawnBoss = false;
        ReleaseBossLater();
        return;
    }
    if (dynamic_cast<MechAIController*>(lastSpawnedVehicle.get()) && sounds)
        sounds->PlayOneShot(Alarm);
    lastSpawnedVehicle = boss;
}

bool CrimeManager::CanPlayAlarm() const {
    // The cast gives null for a tank as well as for no boss at all, so both mean silence.
    return dynamic_cast<MechAIController*>(lastSpawnedVehicle.get()) != nullptr;
}

void CrimeManager::UpdateAlarm() {
    if (starCount != 5 || !CanPlayAlarm()) {
        alarmTimer.Stop();
        return;
    }
    // A stopped timer counts as due, so the alarm sounds at once when a mech appears and then
    // repeats after a random 10 to 15 seconds.
    if (alarmTimer.Done() || !alarmTimer.Running()) {
        alarmTimer.Run(engine::Random::Range(10.0f, 15.0f));
        if (sounds)
            sounds->PlayOneShot(Alarm);
    }
}

void CrimeManager::ReleaseBossLater() {
    StartCoroutine(ReleaseBoss());
}

engine::IEnumerator CrimeManager::ReleaseBoss() {
    co_yield engine::WaitForSeconds{10.0f};
    // Set whatever the star count is by now; the flag simply waits, because Update calls
    // TrySpawnBoss at the top count alone.
    spawnBoss = true;
}

}  // namespace game
