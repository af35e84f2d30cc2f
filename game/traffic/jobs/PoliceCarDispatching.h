// PoliceCarDispatching: the police job of a police car the player drives. 4 seconds after he takes the
// wheel, and 4 seconds after each job ends, the crime objectives pick a random task; the job shows its
// short description, points the map at it and gives it 120 seconds, and pays the task's reward on success.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class CrimeObjectives;
class MissionManager;
class VehicleModesHandler;

class PoliceCarDispatching : public engine::MonoBehaviour {
public:
    static constexpr float TIME_LIMIT = 120.0f;
    static constexpr float OrderDelay = 4.0f;

    std::string GetObjectiveText() const;
    void SetMapTarget(int key);
    void OnObjectiveFinished(bool success);
    void FinishMission(bool isSuccess);
    void OnMissionEnd();
    int MissionKey() const { return missionKey; }

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<PoliceCarDispatching>&) {}

private:
    // Collaborators found at creation
    engine::Ref<MissionManager> missionManager;
    engine::Ref<CrimeObjectives> crimeObjectives;
    engine::Ref<VehicleModesHandler> vehicleModesHandler;

    // Runtime state
    int missionKey = -1;
    DurationTimer objectiveTimer;
};

}  // namespace game
