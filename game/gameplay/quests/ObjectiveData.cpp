/*
 * Holds one vehicle and one NPC for a chain of objectives. Setting either releases the one held
 * before, then subscribes to the new one's death; the death handler unsubscribes and raises a flag
 * that stays until the next release. The active objective calls the marker updates every frame,
 * and these add or remove a marker to fit the current situation. The subscriptions point at this
 * object, so they are removed before a reference is dropped and in the destructor.
 */
#include "game/gameplay/quests/ObjectiveData.h"

#include "engine/core/GameObject.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/core/health/Health.h"
#include "game/gameplay/interaction/EffectsManager.h"
#include "game/gameplay/interaction/GameplayEffect.h"
#include "game/gameplay/quests/GameplayObjective.h"
#include "game/player/character/PlayerModel.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

namespace {

// The vehicle must not be null; one without the despawner component is left as it is.
void EnableDespawner(VehicleComponents* vehicle, bool enabled) {
    if (auto* despawner = vehicle->GetComponent<DestroyGameObject>())
        despawner->SetEnabled(enabled);
}

// Takes a marker of the template and puts it on the object at the height above its origin.
GameplayEffect* PlaceMarker(EffectsManager* effects, GameplayEffect* prefab, engine::Transform* on,
                            float height) {
    if (!effects || !prefab)
        return nullptr;
    GameplayEffect* marker = effects->GetEffect(prefab);
    if (!marker)
        return nullptr;
    marker->Activate(on->position(), on);
    // A local position counts from the parent, so it is set after Activate has been given the
    // object to ride on.
    marker->transform()->SetLocalPosition(engine::Vector3(0, height, 0));
    return marker;
}

}  // namespace

// The death handlers capture this object's address and would otherwise be called after it is gone.
ObjectiveData::~ObjectiveData() {
    StopWatchingVehicle();
    StopWatchingNPC();
}

void ObjectiveData::SetVehicle(VehicleComponents* value) {
    // Also clears the killed flag and the old arrow, so the new vehicle does not inherit them.
    CleanVehicle(false);
    vehicle = value;
    if (!vehicle)
        return;
    // The vehicle's own health reference is preferred and the component on its object is the
    // fallback. If both are missing, the vehicle is held but its death goes unnoticed.
    Health* health = vehicle->health.get();
    if (!health)
        health = vehicle->GetComponent<Health>();
    WatchVehicleHealth(health);
    EnableDespawner(vehicle.get(), false);
}

void ObjectiveData::CleanVehicle(bool destroy) {
    if (!vehicle) {
        // A vehicle destroyed behind the data's back leaves nothing to release.
        StopWatchingVehicle();
        RemoveArrow();
        IsVehicleKilled = false;
        return;
    }
    // Done while the reference is still valid; a vehicle left in the world can be removed by
    // distance again.
    EnableDespawner(vehicle.get(), true);
    StopWatchingVehicle();
    RemoveArrow();
    if (destroy) {
        vehicle->KickOffCurrentDriver(true, false);
        // Checked again because throwing the driver out may run code that destroys the vehicle.
        if (vehicle)
            engine::Object::Destroy(vehicle->gameObject());
    }
    IsVehicleKilled = false;
    VehicleArrow = nullptr;
    vehicle = nullptr;
}

// Passing null only releases the present NPC.
void ObjectiveData::SetNPC(Health* value) {
    CleanNPC();
    npc = value;
    if (npc)
        npc->OnDie.Add({this, [this] { OnNPCDied(); }});
}

void ObjectiveData::CleanNPC() {
    // Unsubscribing goes through the npc reference, so it has to come before that is cleared.
    StopWatchingNPC();
    RemoveMark();
    npc = nullptr;
    IsNPCKilled = false;
}

void ObjectiveData::UpdateEffects(GameplayObjective* objective) {
    UpdateVehicleArrowEffect(objective);
    UpdateNPCMarkEffect(objective);
}

void ObjectiveData::UpdateVehicleArrowEffect(GameplayObjective* objective) {
    if (!objective || !vehicle)
        return;
    PlayerModel* player = objective->Player();
    const bool playerDrives = player && player->Transform() && vehicle->driver.get() == player->Transform();
    // The arrow is taken away, not just hidden, and placed again once the player leaves a living
    // vehicle.
    if (IsVehicleKilled || playerDrives) {
        RemoveArrow();
        return;
    }
    // Keeps the per-frame call from taking a new marker each time. If the old one was destroyed,
    // the reference reads as empty and a new one is placed.
    if (VehicleArrow)
        return;
    EffectsManager* effects = objective->EffectManager();
    VehicleArrow = PlaceMarker(effects, effects ? effects->arrowEffectPrefab.get() : nullptr,
                               vehicle->transform(), ArrowHeight);
}

void ObjectiveData::UpdateNPCMarkEffect(GameplayObjective* objective) {
    if (!objective || !npc)
        return;
    // Only the passenger seat of the held vehicle counts; the mark comes back once the NPC is no
    // longer there.
    const bool riding = vehicle && vehicle->passenger && vehicle->passenger.get() == npc->transform();
    if (IsNPCKilled || riding) {
        RemoveMark();
        return;
    }
    if (NPCMark)
        return;
    EffectsManager* effects = objective->EffectManager();
    NPCMark = PlaceMarker(effects, effects ? effects->npcMarkEffectPrefab.get() : nullptr, npc->transform(),
                          MarkHeight);
}

// Only the vehicle is destroyed; the NPC is merely released and stays in the world.
void ObjectiveData::DestroyRelatedObjects() {
    CleanVehicle(true);
    CleanNPC();
}

void ObjectiveData::OnQuestFinished() {
    CleanVehicle(false);
    CleanNPC();
}

void ObjectiveData::WatchVehicleHealth(Health* health) {
    vehicleHealth = health;
    if (vehicleHealth)
        vehicleHealth->OnDie.Add({this, [this] { OnVehicleDied(); }});
}

void ObjectiveData::StopWatchingVehicle() {
    // The empty function cannot match the one that was added; the subscription is found by its
    // owner, this object.
    if (vehicleHealth)
        vehicleHealth->OnDie.Remove({this, [] {}});
    vehicleHealth = nullptr;
}

void ObjectiveData::StopWatchingNPC() {
    if (npc)
        npc->OnDie.Remove({this, [] {}});
}

void ObjectiveData::RemoveArrow() {
    if (VehicleArrow)
        VehicleArrow->Deactivate();
    VehicleArrow = nullptr;
}

void ObjectiveData::RemoveMark() {
    if (NPCMark)
        NPCMark->Deactivate();
    NPCMark = nullptr;
}

// Runs from inside the health's OnDie and unsubscribes there. The vehicle reference is kept, so
// objectives can still see which vehicle died; the next marker update removes the arrow.
void ObjectiveData::OnVehicleDied() {
    StopWatchingVehicle();
    IsVehicleKilled = true;
}

void ObjectiveData::OnNPCDied() {
    StopWatchingNPC();
    IsNPCKilled = true;
}

}  // namespace game
