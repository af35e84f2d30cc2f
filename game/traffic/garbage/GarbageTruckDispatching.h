// GarbageTruckDispatching: the garbage job of a garbage truck the player drives. 5 seconds after his first
// drive (10 after a job ends) it asks him to empty four full dumpsters, one after another, each marked in
// the street and on the map with 120 seconds to reach it, then to unload at the nearest open dump, backing
// in; a finished job pays 500. Walking off more than 30 metres, being busted or killed, or another job
// fails it.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class ContainerParameters;
class GarbageTruckManager;
class Health;
class MissionManager;
class RagdollInteractor;
class VehicleModesHandler;

class GarbageTruckDispatching : public engine::MonoBehaviour {
public:
    // The truck exploded.
    virtual void MissionFailed();
    // The full load was unloaded nose first: the job fails, the next one comes after the delay.
    void MissionFailedInTruck(float nextMissionDelay);
    void AbortMission();

    bool IsTargeted() const { return isTargeted; }
    int MissionKey() const { return missionKey; }
    engine::GameObject* NearestContainer() const { return nearestContainer.get(); }
    engine::GameObject* NearestDump() const { return nearestDump.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<GarbageTruckDispatching>&) {}

private:
    void FindOtherContainer();
    void ChooseDump();
    void EndContainerMarking();
    void CloseDump();
    ContainerParameters* NearestParameters() const;
    float DistanceToTruck(const engine::GameObject* o) const;
    bool PlayerMode() const;
    std::string CollectText(int left) const;

    // Collaborators found at creation
    engine::Ref<VehicleModesHandler> vehicleModesHandler;
    engine::Ref<MissionManager> missionManager;
    engine::Ref<RagdollInteractor> ragdollInteraction;
    engine::Ref<Health> playerHealth;
    engine::Ref<GarbageTruckManager> targetGarbageTruckManager;
    std::vector<engine::Ref<engine::GameObject>> dumpsters;
    std::vector<engine::Ref<engine::GameObject>> dumps;

    // Runtime state
    DurationTimer NewMissionTimer;
    DurationTimer FiledMissionTimer;
    bool isTargeted = false;
    int missionKey = -1;
    int actualDumpster = -1;
    bool goToDump = false;
    engine::Ref<engine::GameObject> nearestContainer;
    engine::Ref<engine::GameObject> nearestDump;
    bool canNewMission = false;
    bool firstSit = false;
};

}  // namespace game
