/*
 * Keeps two lists of airplanes, those docked in the scene and those made on request, and runs both
 * through the same timed distance check. Awake gathers templates, spawn points and docked planes;
 * Start then prepares the docked ones. Spawn and Respawn look planes up by text id, and the
 * spawner listens to a made plane's Destroyed event to drop it from its list. The distance pass
 * removes planes itself, so it unsubscribes first.
 */
#include "game/ai/spawners/AirplaneSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/data/Field.h"
#include "engine/physics/Physics.h"
#include "game/ai/spawners/SpawnPoint.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/Layers.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/settings/PrefabsContainer.h"
#include "game/player/character/PlayerModel.h"
#include "game/vehicles/aircraft/AirplaneController.h"
#include "game/vehicles/hub/VehiclePrefabId.h"
#include "game/vehicles/hub/VehiclePrefabsScriptableObject.h"

namespace game {

void AirplaneSpawner::Describe(engine::TypeBuilder<AirplaneSpawner>& t) {
    engine::Field(t, "deactivationDistance", &AirplaneSpawner::deactivationDistance);
    engine::Field(t, "destroyDistance", &AirplaneSpawner::destroyDistance);
    engine::Field(t, "distanceCheckInterval", &AirplaneSpawner::distanceCheckInterval);
}

void AirplaneSpawner::Awake() {
    Initialize();
}

void AirplaneSpawner::Initialize() {
    // Turns the layer index into a one-bit mask, so the room test at the spawn points sees
    // colliders on the Impact layer and no others.
    layerMask = 1 << Layers::Impact;
    player = ServiceLocator::GetPlayerModel();
    prefabs.clear();
    if (auto* container = ServiceLocator::Get<PrefabsContainer>(); container && container->vehiclePrefabs)
        for (const auto& id : container->vehiclePrefabs->airplanePrefabs)
            if (id)
                if (auto* plane = id->GetComponent<AirplaneController>())
                    prefabs.emplace_back(plane);
    spawnPoints.clear();
    // The search includes inactive children, so ActiveBelow does the filtering; points switched
    // off in the scene are left out for good, as the list is built only here.
    for (SpawnPoint* point : GetComponentsInChildren<SpawnPoint>(true))
        if (CustomUnityExtensions::ActiveBelow(point->transform(), transform()))
            spawnPoints.emplace_back(point);
    airplanesInDock.clear();
    for (AirplaneController* plane : GetComponentsInChildren<AirplaneController>(true)) {
        // Detaching gives the plane its own place at the top level, so it no longer moves or
        // switches off with the spawner.
        plane->transform()->SetParent(nullptr);
        airplanesInDock.emplace_back(plane);
    }
    distanceCheckTimer.Run(distanceCheckInterval);
}

// The docked planes are prepared once their scene is awake (their wheels are found then); one that
// prepared itself already is kept from distance removal all the same.
void AirplaneSpawner::Start() {
    for (const auto& plane : airplanesInDock)
        if (plane) {
            plane->Initialize(false);
            plane->EnableDistanceDestroy = false;
        }
}

// Tests the points in list order with the template's own bounds and returns the first whose box
// touches nothing, or null when all are taken. Nothing is reserved: a point counts as taken only
// while colliders overlap its box.
SpawnPoint* AirplaneSpawner::FreeSpawnPoint(const AirplaneController& prefab) {
    const engine::Bounds& bounds = prefab.Bounds();
    for (const auto& point : spawnPoints) {
        if (!point)
            continue;
        const engine::Transform* t = point->transform();
        const int touching = engine::Physics::OverlapBoxNonAlloc(
            t->position() + bounds.center, bounds.extents, colliders, t->rotation(), layerMask,
            engine::QueryTriggerInteraction::Ignore);
        // Only the number of hits matters; the shared collider buffer is never read, so its ten
        // slots are enough for any crowd.
        if (touching == 0)
            return point.get();
    }
    return nullptr;
}

AirplaneController* AirplaneSpawner::Spawn(const std::string& id) {
    if (id.empty())
        return nullptr;
    AirplaneController* prefab = nullptr;
    for (const auto& p : prefabs)
        if (p && p->ID() && p->ID()->tid == id) {
            prefab = p.get();
            break;
        }
    if (!prefab)
        return nullptr;
    // The point is found before anything is instantiated, so a full airfield leaves no stray plane
    // behind.
    SpawnPoint* point = FreeSpawnPoint(*prefab);
    if (!point)
        return nullptr;
    const engine::Transform* t = point->transform();
    engine::GameObject* copy = engine::Instantiate(prefab->gameObject(), t->position(), t->rotation());
    if (!copy)
        return nullptr;
    copy->SetActive(true);
    auto* plane = copy->GetComponent<AirplaneController>();
    if (!plane)
        return nullptr;
    plane->Initialize(true);
    plane->Spawn(point);
    // Each subscription made here is undone either in OnAirplaneDestroyed or in CheckDistance.
    plane->Destroyed.Add(this, &AirplaneSpawner::OnAirplaneDestroyed);
    spawned.emplace_back(plane);
    return plane;
}

// Reuses the first made plane with that id; docked planes are not searched. Only when none matches
// does it go through Spawn, which can still return null.
AirplaneController* AirplaneSpawner::Respawn(const std::string& id) {
    for (const auto& plane : spawned)
        if (plane && plane->ID() && plane->ID()->tid == id) {
            plane->Respawn(false);
            return plane.get();
        }
    return Spawn(id);
}

void AirplaneSpawner::OnAirplaneDestroyed(AirplaneController* plane) {
    if (!plane)
        return;
    plane->Destroyed.Remove(this, &AirplaneSpawner::OnAirplaneDestroyed);
    // Drops the entry by pointer, so another plane with the same id stays listed.
    std::erase_if(spawned, [plane](const engine::Ref<AirplaneController>& p) { return p.get() == plane; });
}

void AirplaneSpawner::Update() {
    if (!distanceCheckTimer.Done())
        return;
    CheckDistance(spawned);
    CheckDistance(airplanesInDock);
    distanceCheckTimer.Run(distanceCheckInterval);
}

// From the last plane to the first; the plane in use stays as it is.
void AirplaneSpawner::CheckDistance(std::vector<engine::Ref<AirplaneController>>& planes) {
    const engine::Transform* target = player ? player->Transform() : nullptr;
    if (!target)
        return;
    // Walking backwards keeps the erase below harmless: removing index 1 of three shifts old index
    // 2 down, and that one was already handled. The decrement inside the condition also makes an
    // empty list end at once despite the unsigned index.
    for (size_t i = planes.size(); i-- > 0;) {
        AirplaneController* plane = planes[i].get();
        if (!plane || plane->IsActive())
            continue;
        const float distance = engine::Vector3::Distance(plane->transform()->position(), target->position());
        if (plane->EnableDistanceDestroy && distance > destroyDistance) {
            // Unsubscribing first keeps a Destroyed event raised by the removal from erasing from
            // the list while this loop walks it.
            plane->Destroyed.Remove(this, &AirplaneSpawner::OnAirplaneDestroyed);
            engine::Object::Destroy(plane->gameObject());
            planes.erase(planes.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // With the defaults, a plane at 150 m is shown, one at exactly 200 m is hidden, and a made
        // one at 401 m was already removed above.
        const bool near = distance < deactivationDistance;
        if (plane->gameObject()->activeSelf() != near)
            plane->gameObject()->SetActive(near);
    }
}

}  // namespace game
