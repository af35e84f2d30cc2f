/*
 * Creates enemy vehicles and keeps the list of those alive. Spawn aims a navigation-mesh scan from
 * the player along the camera's view, lets the virtual FindPosition pick a point, makes and starts
 * the vehicle, and passes it to Track. Track ties the vehicle's destroy event to OnAIDestroyed,
 * which keeps the list and the two events in step. The tank and mech spawners replace the choice
 * of point, using the scan's Validate callback for their tests. Throughout, the zero vector stands
 * for no point.
 */
#include "game/ai/spawners/AIVehicleSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/ProjectSettings.h"
#include "engine/data/Field.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/ai/framework/AIController.h"
#include "game/core/services/Layers.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/character/PlayerModel.h"
#include "game/vehicles/mech/MechJetpack.h"

namespace game {

void AIVehicleSpawner::SpawnConfig::Describe(engine::TypeBuilder<SpawnConfig>& t) {
    engine::Field(t, "MinSpawnDistance", &SpawnConfig::MinSpawnDistance);
    engine::Field(t, "MaxSpawnDistance", &SpawnConfig::MaxSpawnDistance);
}

void AIVehicleSpawner::Describe(engine::TypeBuilder<AIVehicleSpawner>& t) {
    engine::Field(t, "Config", &AIVehicleSpawner::Config);
    engine::Field(t, "templates", &AIVehicleSpawner::templates);
}

void AIVehicleSpawner::Awake() {
    // The distances are copied once, so a change to Config after Awake does not reach the scan.
    scanInput.MinScanDistance = Config.MinSpawnDistance;
    scanInput.MaxScanDistance = Config.MaxSpawnDistance;
    scanInput.ScanAngle = 10.0f;
    scanInput.ScanStep = 3.0f;
    OnInitialized();
}

engine::Vector3 AIVehicleSpawner::FindPosition(AIController*, NavMeshUtils::ScanInput& input) {
    return NavMeshUtils::FindValidNavMeshPosition(&input);
}

AIController* AIVehicleSpawner::Spawn(AIController* prefab, const engine::Vector3& requested) {
    if (!prefab)
        return nullptr;
    if (!player)
        player = ServiceLocator::GetPlayerModel();
    engine::GameObject* playerObject = player ? player->GameObject() : nullptr;
    engine::Vector3 direction = engine::Vector3::forward;
    if (engine::Camera* camera = engine::Camera::main())
        direction = camera->transform()->forward();
    // Flattened so that a camera tilted up or down still sends the scan along the ground.
    direction.y = 0.0f;
    scanInput.StartDirection = direction;
    scanInput.Pivot = playerObject ? playerObject->transform()->position() : engine::Vector3::zero;
    engine::Vector3 position = requested;
    // A position given by the caller skips FindPosition, and with it the clearance and landing
    // tests and the mech's added height.
    if (position == engine::Vector3::zero)
        position = FindPosition(prefab, scanInput);
    if (position == engine::Vector3::zero)
        return nullptr;
    engine::GameObject* copy = engine::Instantiate(prefab->gameObject());
    auto* controller = copy ? copy->GetComponent<AIController>() : nullptr;
    if (!controller)
        return nullptr;
    controller->Initialize();
    controller->Spawn(position);
    if (playerObject) {
        // Measured from where the vehicle stands after its Spawn call, so the turn has to follow
        // that call.
        engine::Vector3 toPlayer = playerObject->transform()->position() - copy->transform()->position();
        toPlayer.y = 0.0f;
        // The limit is a squared length, about 0.001 units. Any closer and there is no usable
        // direction to face, so the rotation is left as it is.
        if (toPlayer.sqrMagnitude() > 1e-6f)
            copy->transform()->SetRotation(engine::Quaternion::LookRotation(toPlayer));
    }
    Track(controller);
    return controller;
}

void AIVehicleSpawner::Track(AIController* controller) {
    controller->ControllerDestroy.Add(this, &AIVehicleSpawner::OnAIDestroyed);
    // Listed before the event is raised, so listeners already see the new vehicle in
    // SpawnedAICount.
    spawnedAI.emplace_back(controller);
    Spawned.Raise();
}

AIController* AIVehicleSpawner::SpawnRandomAI() {
    if (templates.empty())
        return nullptr;
    // The bag holds the templates not yet drawn in this cycle. With three templates, three draws
    // give each one once in random order, and the fourth refills the bag.
    if (bag.empty())
        bag = templates;
    const int index = engine::Random::Range(0, static_cast<int>(bag.size()));
    AIController* prefab = bag[static_cast<size_t>(index)].get();
    // Taken out before the spawn is tried, so a template that finds no free point still uses up
    // its turn.
    bag.erase(bag.begin() + index);
    return Spawn(prefab, engine::Vector3::zero);
}

void AIVehicleSpawner::DespawnAll() {
    // Works on a copy, because the destroy callback erases from spawnedAI and would upset a loop
    // running over it.
    const std::vector<engine::Ref<AIController>> registered = spawnedAI;
    for (const engine::Ref<AIController>& controller : registered)
        if (controller)
            engine::Object::Destroy(controller->gameObject());
}

// Every registered vehicle that goes is reported once: the one being destroyed (it still exists while its
// destroy callback runs) and any other entry found gone on the way, so the wanted level's count of
// vehicles alive never keeps one that is no longer there.
void AIVehicleSpawner::OnAIDestroyed(AIController* controller) {
    bool found = false;
    // Runs backwards so that an erase shifts only entries already visited. With A, a gone entry
    // and B in the list and B being destroyed, B and the gone entry are erased, A stays, and
    // Despawned is raised twice.
    for (size_t i = spawnedAI.size(); i-- > 0;) {
        AIController* entry = spawnedAI[i].get();
        const bool match = entry && entry == controller && !found;
        if (entry && !match)
            continue;
        found = found || match;
        // Erased before the event, so listeners read the lowered count.
        spawnedAI.erase(spawnedAI.begin() + static_cast<std::ptrdiff_t>(i));
        Despawned.Raise();
    }
}

// ---- Tanks -----------------------------------------------------------------------------------------

void AITankSpawner::OnInitialized() {
    // The Ground layer is left out, since a sphere around a point on the mesh would touch the
    // ground itself and rule the point out.
    layerMask = static_cast<int>(engine::LayerMask::GetMask({"Climbable", "Impact", "Enemy", "Player"}));
}

engine::Vector3 AITankSpawner::FindPosition(AIController* prefab, NavMeshUtils::ScanInput& input) {
    const engine::GameObject* own = prefab ? prefab->gameObject() : nullptr;
    // Rejects a point as soon as one collider within ClearRadius belongs to an object other than
    // the template's own. The callback stays in the scan input after the search and is replaced at
    // the next one.
    input.Validate = [this, own](const engine::Vector3& point) {
        const int count = engine::Physics::OverlapSphereNonAlloc(point, ClearRadius, colliders, layerMask,
                                                                 engine::QueryTriggerInteraction::Ignore);
        for (int i = 0; i < count; ++i)
            if (colliders[static_cast<size_t>(i)]->gameObject() != own)
                return false;
        return true;
    };
    return NavMeshUtils::FindValidNavMeshPosition(&input);
}

// ---- Mechs -----------------------------------------------------------------------------------------

void AIMechSpawner::Describe(engine::TypeBuilder<AIMechSpawner>& t) {
    t.Base<AIVehicleSpawner>();
    engine::Field(t, "AirborneOffset", &AIMechSpawner::AirborneOffset);
}

void AIMechSpawner::OnInitialized() {
    layerMask = static_cast<int>(engine::LayerMask::GetMask({"Ground", "Climbable", "Impact"}));
}

// A walking mech stands on any mesh point; a jetpack mech is made AirborneOffset above a point where it
// can land: the first thing a sphere falling onto the point meets must be the ground (no roof, no wall).
engine::Vector3 AIMechSpawner::FindPosition(AIController* prefab, NavMeshUtils::ScanInput& input) {
    const bool airborne = prefab && prefab->GetComponentInChildren<MechJetpack>(true) != nullptr;
    // The scan input is shared by all calls, so the test left by a jetpack mech must be cleared or
    // it would also bind the next walking mech.
    input.Validate = nullptr;
    if (airborne)
        input.Validate = [this](const engine::Vector3& point) { return CanLandAt(point); };
    engine::Vector3 position = NavMeshUtils::FindValidNavMeshPosition(&input);
    // A failed search must stay zero: raised by 30 it would become (0, 30, 0), which Spawn would
    // take for a real point.
    if (airborne && position != engine::Vector3::zero)
        position.y += AirborneOffset;
    return position;
}

bool AIMechSpawner::CanLandAt(const engine::Vector3& point) {
    // The sphere's centre starts AirborneOffset above the point and travels just that far, ending
    // on the point. At most four hits are kept, the size of the buffer.
    const int count = engine::Physics::SphereCastNonAlloc(
        point + engine::Vector3::up * AirborneOffset, LandingRadius, engine::Vector3::down, hits,
        AirborneOffset, layerMask, engine::QueryTriggerInteraction::Ignore);
    // With nothing hit there is no ground to land on, so the point is refused.
    if (count <= 0)
        return false;
    // The nearest hit; of equal distances the later one.
    const engine::RaycastHit* nearest = &hits[0];
    // The hits are not assumed to be sorted, so the whole set is searched for the one the falling
    // sphere meets first.
    for (int i = 1; i < count; ++i)
        if (hits[static_cast<size_t>(i)].distance() <= nearest->distance())
            nearest = &hits[static_cast<size_t>(i)];
    return nearest->collider() && nearest->collider()->gameObject()->layer() == Layers::Ground;
}

}  // namespace game
