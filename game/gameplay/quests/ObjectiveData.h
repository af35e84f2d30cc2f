// ObjectiveData: what the objectives of one owner (a quest, or the police jobs) share: the quest vehicle
// and the quest NPC, carried from one objective to the next. It watches their deaths, keeps the
// vehicle's distance despawner off while it holds it, and draws an arrow over the vehicle and a mark over
// the NPC for the active objective.
#pragma once

#include "engine/core/Object.h"

namespace game {

class GameplayEffect;
class GameplayObjective;
class Health;
class VehicleComponents;

class ObjectiveData {
public:
    static constexpr float ArrowHeight = 2.0f;
    static constexpr float MarkHeight = 2.25f;

    ObjectiveData() = default;
    ObjectiveData(const ObjectiveData&) = delete;
    ObjectiveData& operator=(const ObjectiveData&) = delete;
    // Stops watching whatever it still holds.
    ~ObjectiveData();

    bool IsVehicleKilled = false;
    bool IsNPCKilled = false;
    // The markers while shown; a marker destroyed with the object it rides on reads as none.
    engine::Ref<GameplayEffect> VehicleArrow;
    engine::Ref<GameplayEffect> NPCMark;

    VehicleComponents* Vehicle() const { return vehicle.get(); }
    // Releases the vehicle held now (left in the world), then holds the new one: its death is watched
    // and its distance despawner switched off.
    void SetVehicle(VehicleComponents* value);
    // Lets the vehicle go: despawner back on, arrow removed; with destroy its driver is thrown out and
    // the vehicle destroyed.
    void CleanVehicle(bool destroy);

    Health* NPC() const { return npc.get(); }
    void SetNPC(Health* value);
    void CleanNPC();

    // The arrow over the vehicle while it lives and the player does not drive it.
    void UpdateVehicleArrowEffect(GameplayObjective* objective);
    // The mark over the NPC while it lives and does not ride in the quest vehicle.
    void UpdateNPCMarkEffect(GameplayObjective* objective);
    void UpdateEffects(GameplayObjective* objective);
    void DestroyRelatedObjects();
    void OnQuestFinished();

private:
    void WatchVehicleHealth(Health* health);
    void StopWatchingVehicle();
    void StopWatchingNPC();
    void RemoveArrow();
    void RemoveMark();
    void OnVehicleDied();
    void OnNPCDied();

    // Runtime state
    engine::Ref<VehicleComponents> vehicle;
    engine::Ref<Health> vehicleHealth;
    engine::Ref<Health> npc;
};

}  // namespace game
