/*
 * Moves a vehicle between the world and one garage slot of the player save, driven by the door
 * events. The doors raise OnStartOpening when they leave the shut state and OnClosed when they
 * reach it: the first makes the recorded vehicle again, the second records and destroys the one
 * latched by the interior. Update steers the same doors by where the player is.
 */
#include "game/gameplay/garages/GarageManager.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "game/core/saves/GarageSaveEntity.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/PrefabsContainer.h"
#include "game/gameplay/garages/GarageDoors.h"
#include "game/gameplay/garages/GarageInterior.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/hub/VehiclePrefabId.h"
#include "game/vehicles/hub/VehiclePrefabsScriptableObject.h"

namespace game {

namespace {

engine::GameObject* FindIn(const VehiclePrefabsScriptableObject* catalogue, const std::string& tid) {
    if (!catalogue)
        return nullptr;
    if (VehiclePrefabId* id = catalogue->Find(tid))
        return id->gameObject();
    // Skateboards and airplanes are held by their VehiclePrefabId, while bicycles and gyroboards
    // are plain objects whose id component must be looked up, hence two loops. The first match
    // wins.
    for (const auto* list : {&catalogue->skateboardPrefabs, &catalogue->airplanePrefabs})
        for (const auto& id : *list)
            if (id && id->tid == tid)
                return id->gameObject();
    for (const auto* list : {&catalogue->bicycles, &catalogue->gyroboards})
        for (const auto& o : *list)
            if (o)
                if (auto* id = o->GetComponent<VehiclePrefabId>(); id && id->tid == tid)
                    return o.get();
    return nullptr;
}

}  // namespace

void GarageManager::Describe(engine::TypeBuilder<GarageManager>& t) {
    engine::Field(t, "vehicleSpawnPosition", &GarageManager::vehicleSpawnPosition);
    engine::Field(t, "garageNum", &GarageManager::garageNum);
}

void GarageManager::Awake() {
    doors = GetComponentInChildren<GarageDoors>(true);
    interior = GetComponentInChildren<GarageInterior>(true);
    // A number outside the range leaves garageSave null; the doors still work, but storing and
    // releasing both return early.
    if (garageNum < 0 || garageNum >= GarageCount)
        engine::Debug::LogErrorFormat(
            "Garage '{0}': garage number {1} is not one of 0 to 3; nothing is stored.", name(), garageNum);
    else if (auto* saves = ServiceLocator::Get<SaveEntities>())
        garageSave = saves->PlayerSave()->garages[static_cast<size_t>(garageNum)].get();
    prefabs = ServiceLocator::Get<PrefabsContainer>();
    if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, false))
        playerTransform = player->transform();
    if (doors) {
        doors->OnStartOpening.Add(this, &GarageManager::OnStartOpening);
        doors->OnClosed.Add(this, &GarageManager::OnClosed);
    }
}

void GarageManager::OnDestroy() {
    if (doors) {
        doors->OnStartOpening.Remove(this, &GarageManager::OnStartOpening);
        doors->OnClosed.Remove(this, &GarageManager::OnClosed);
    }
}

engine::GameObject* GarageManager::FindTemplate(const std::string& tid) const {
    if (!prefabs)
        return nullptr;
    if (engine::GameObject* found = FindIn(prefabs->vehiclePrefabs.get(), tid))
        return found;
    return FindIn(prefabs->vehiclePrefabs2.get(), tid);
}

VehicleComponents* GarageManager::VehicleInside() const {
    VehiclePrefabId* id = interior ? interior->GetVehiclePrefabId() : nullptr;
    return id ? id->GetComponent<VehicleComponents>() : nullptr;
}

bool GarageManager::PlayerInside() const {
    if (interior && interior->IsPlayerIn())
        return true;
    // A player seated in a car has no collider of its own for the interior to feel.
    VehicleComponents* vehicle = VehicleInside();
    return vehicle && playerTransform && vehicle->driver.get() == playerTransform.get();
}

void GarageManager::Update() {
    if (!doors)
        return;
    if (!playerTransform)
        if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, false))
            playerTransform = player->transform();
    // Being inside is tested before distance, and doors that are Opening are left alone by both
    // branches. The limit is strict: at 20 m the doors stay open, at 20.5 m they close.
    const GarageDoorsState state = doors->State;
    if (PlayerInside() && (state == GarageDoorsState::Closing || state == GarageDoorsState::Closed))
        doors->Open();
    else if (state == GarageDoorsState::Opened && playerTransform &&
             engine::Vector3::Distance(playerTransform->position(), transform()->position()) >
                 CloseDoorsDistance)
        doors->Close();
}

void GarageManager::OnClosed() {
    VehiclePrefabId* id = interior ? interior->GetVehiclePrefabId() : nullptr;
    if (!id || !garageSave)
        return;
    VehicleComponents* vehicle = id->GetComponent<VehicleComponents>();
    // Somebody sits in it: the doors open again rather than remove the vehicle with them.
    if (vehicle && vehicle->driver) {
        // The doors count as Closed by now, so this raises OnStartOpening inside the running
        // OnClosed event.
        doors->Open();
        return;
    }
    // A vehicle that could not be made again stays where it is, in the world.
    if (!FindTemplate(id->tid)) {
        engine::Debug::LogWarningFormat(
            "Garage {0}: '{1}' cannot be stored, no vehicle template has that id.", garageNum, id->tid);
        return;
    }
    // A handler of VehicleGaraged may destroy the vehicle. The Ref is tested after the event, and
    // a vehicle that is gone is not recorded.
    engine::Ref<VehiclePrefabId> stored(id);
    VehicleGaraged.Raise(id);
    if (!stored)
        return;
    garageSave->vehicleInside = true;
    garageSave->prefabTid = stored->tid;
    garageSave->Save(false);
    // The id is in the record before the object goes. The latch is then released by hand, so that
    // the interior stops naming a vehicle that has been removed.
    engine::Object::Destroy(stored->gameObject());
    interior->vehicleTrigger.MarkTriggerExit();
}

void GarageManager::OnStartOpening() {
    if (!garageSave || !garageSave->vehicleInside)
        return;
    // When no template has the saved id, the record is kept rather than cleared, so the stored
    // vehicle is not lost.
    engine::GameObject* prefab = FindTemplate(garageSave->prefabTid);
    if (!prefab)
        return;
    engine::Transform* at = vehicleSpawnPosition ? vehicleSpawnPosition.get() : transform();
    engine::Instantiate(prefab, at->position(), at->rotation());
    // Clearing the record once the vehicle is back in the world keeps the next opening from making
    // a second one.
    garageSave->vehicleInside = false;
    garageSave->prefabTid.clear();
    garageSave->Save(false);
}

}  // namespace game
