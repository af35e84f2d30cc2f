// CrimeManager: the player's wanted level. Crimes raise a criminality value by their weight (capped at
// maxCrime), time lowers it, and five ascending thresholds turn it into zero to five stars. At five stars
// it sends one boss at a time (an enemy mech or tank) through the boss spawners, with an alarm while a
// mech is about, and it holds the arrest state.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "game/core/services/DurationTimer.h"
#include "game/player/status/CrimeType.h"

namespace game {

class AIController;
class AIVehicleSpawner;
class CameraSounds;
class PanelsManager;
class RagdollInteractor;

class CrimeManager : public engine::MonoBehaviour {
public:
    float decreaseCriminalitySpeed = 2.0f;  // per second
    float maxCrime = 1000.0f;
    // One value per star, ascending; a star needs a value strictly above its threshold.
    std::vector<float> criminalityTresholds = std::vector<float>(5, 0.0f);
    float killPersonWeight = 110.0f;
    float punchPersonWeight = 5.0f;
    float shotPersonWeight = 25.0f;
    float hitPersonByVehicleWeight = 5.0f;
    float stealVehicleWeight = 35.0f;
    float killPersonGansterWeight = 35.0f;
    std::shared_ptr<engine::AudioClip> Alarm;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Adds the crime's weight, never above maxCrime.
    void MarkCrime(CrimeType crimeType);
    // Sets the value as it is (no cap).
    void SetCrime(float value) { criminalityValue = value; }
    float CriminalityValue() const { return criminalityValue; }
    int StarCount() const { return starCount; }

    bool Busted() const { return busted; }
    // An arrested player stays down and sees the busted screen.
    void SetBusted(bool value);
    // Clears the wanted level and removes every boss.
    void ResetStates();

    void OnVehicleSpawned();
    void OnVehicleDespawned();

    static void Describe(engine::TypeBuilder<CrimeManager>& t);

private:
    float WeightOf(CrimeType crimeType) const;
    void UpdateStars();
    void TrySpawnBoss();
    void UpdateAlarm();
    bool CanPlayAlarm() const;
    // spawnBoss comes back 10 seconds after a boss went or none could be placed.
    void ReleaseBossLater();
    engine::IEnumerator ReleaseBoss();

    // Runtime state
    engine::Ref<PanelsManager> panelsManager;
    engine::Ref<RagdollInteractor> playerRagdollInteractor;
    engine::Ref<CameraSounds> sounds;
    std::vector<engine::Ref<AIVehicleSpawner>> vehicleSpawners;  // mech, then tank
    engine::Ref<AIController> lastSpawnedVehicle;
    DurationTimer alarmTimer{false};
    float criminalityValue = 0.0f;
    int starCount = 0;
    int lastStarCount = 0;
    int spawnedVehicles = 0;
    bool spawnBoss = false;
    bool busted = false;
};

}  // namespace game
