/*
 * Follows a vehicle's health frame by frame, shows one of two engine fires as it falls, and blows
 * the vehicle up once the health reports it dead. Awake gathers what the explosion will need,
 * including the component types found in the wreck template. Update settles the fire and then
 * calls Explode, which turns the vehicle into its own wreck or spawns the template, kills the
 * occupants and ends attached jobs. fireCooledAt and addForceVehicleBool carry outside calls into
 * later frames, and isExploded closes the path.
 */
#include "game/vehicles/damage/VehicleExplosion.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/Field.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/health/Health.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/cameras/CameraManager.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/status/CrimeManager.h"
#include "game/traffic/garbage/ContainerParameters.h"
#include "game/traffic/garbage/GarbageTruckDispatching.h"
#include "game/vehicles/damage/CharactersInVehicle.h"
#include "game/vehicles/damage/WreckHelper.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

using CustomUnityExtensions::GetComponentSafe;
using engine::Vector3;

namespace {
const char* const BurnedMaterialName = "BurnedMaterial";
}  // namespace

// Runtime state keeps its defaults, so a copy of an exploded vehicle starts unexploded. A new
// editor field has to be added to this list and to Describe.
VehicleExplosion::VehicleExplosion(const VehicleExplosion& other)
    : engine::MonoBehaviour(other),
      burnedVehiclePrefab(other.burnedVehiclePrefab),
      engineFire1(other.engineFire1),
      engineFire2(other.engineFire2),
      wreckPosition(other.wreckPosition),
      tankTower(other.tankTower),
      Car(other.Car),
      _isBoss(other._isBoss) {}

// The strings are the names data and by-name calls use, so renaming a C++ member must leave them
// unchanged.
void VehicleExplosion::Describe(engine::TypeBuilder<VehicleExplosion>& t) {
    using Self = VehicleExplosion;
    engine::Field(t, "burnedVehiclePrefab", &Self::burnedVehiclePrefab);
    engine::Field(t, "engineFire1", &Self::engineFire1);
    engine::Field(t, "engineFire2", &Self::engineFire2);
    engine::Field(t, "wreckPosition", &Self::wreckPosition);
    engine::Field(t, "tankTower", &Self::tankTower);
    engine::Field(t, "Car", &Self::Car);
    engine::Field(t, "_isBoss", &Self::_isBoss);
    t.Method("AddForceVehicle", &Self::AddForceVehicle);
}

void VehicleExplosion::Awake() {
    health = GetComponentSafe<Health>(this);
    vehicleComponents = GetComponentSafe<VehicleComponents>(this);
    Player();
    if (engine::ContentLibrary* library = engine::ContentLibrary::Current()) {
        std::shared_ptr<engine::Object> asset = library->LoadSharedAsset(BurnedMaterialName);
        // The cast gives null both for an asset that was not found and for one of another kind;
        // Explode then leaves the materials as they are.
        burnedMaterial = std::dynamic_pointer_cast<engine::Material>(asset);
        if (!burnedMaterial)
            engine::Debug::LogError(std::string("Resource '") + BurnedMaterialName + "' is not a material.");
    }
    wreckScriptsToKeep.clear();
    // The template decides what a squashed vehicle may keep: a component survives in Explode if
    // its exact type occurs anywhere in the template, inactive children included.
    if (burnedVehiclePrefab)
        for (auto* behaviour : burnedVehiclePrefab->GetComponentsInChildren<engine::Behaviour>(true))
            wreckScriptsToKeep.push_back(&behaviour->GetTypeInfo());
    components.clear();
    for (auto* behaviour : GetComponents<engine::Behaviour>())
        components.emplace_back(behaviour);
    _crimeManager = ServiceLocator::Get<CrimeManager>(false);
}

// Looks the player up again as long as the reference is empty, so a player created after this
// vehicle is still found. Callers must accept null.
engine::Transform* VehicleExplosion::Player() {
    if (!player)
        if (engine::GameObject* o = ServiceLocator::GetGameObject(Tags::Player, false))
            player = o->transform();
    return player.get();
}

void VehicleExplosion::Update() {
    UpdateFire();
    if (health && health->Dead() && !isExploded)
        Explode();
}

void VehicleExplosion::UpdateFire() {
    // Set even without a health, so IsInFire does not evaluate again.
    initialized = true;
    if (!health)
        return;
    const float f = health->GetCurrentHealth();
    bool small = false;
    bool big = false;
    if (f > SmallFireBelow) {
        // No fire.
    } else if (fireCooledAt >= 0.0f &&
               !health->AttackedRecently(engine::Time::time() - fireCooledAt + 1.0f)) {
        // Put out, and not hit since a second before that.
    } else {
        // With the fire not held out, health 0.5 gives the small fire and 0.3 exactly gives the
        // big one. Clearing the cooling time lets the fire burn on after the hit is no longer
        // recent.
        small = f > BigFireBelow;
        big = !small;
        fireCooledAt = -1.0f;
    }
    if (engineFire1 && engineFire1->activeSelf() != small)
        engineFire1->SetActive(small);
    if (engineFire2 && engineFire2->activeSelf() != big)
        engineFire2->SetActive(big);
}

bool VehicleExplosion::IsInFire() {
    // Before the first update the fire objects still have the active state they were created with,
    // which says nothing about the health.
    if (!initialized)
        UpdateFire();
    return (engineFire1 && engineFire1->activeSelf()) || (engineFire2 && engineFire2->activeSelf());
}

void VehicleExplosion::CoolDownFire() {
    fireCooledAt = engine::Time::time();
    if (engineFire1)
        engineFire1->SetActive(false);
    if (engineFire2)
        engineFire2->SetActive(false);
}

void VehicleExplosion::AddForceVehicle(float power) {
    // Set even when there is no body or player to push with, and it stays set, so an earlier push
    // still counts when the car explodes.
    addForceVehicleBool = true;
    engine::Transform* p = Player();
    if (auto* body = GetComponent<engine::Rigidbody>(); body && p)
        body->AddForce(p->forward() * power, engine::ForceMode::Impulse);
}

void VehicleExplosion::Explode() {
    // Without a health the vehicle counts as not squashed and takes the template path.
    useWreckPrefab = !(health && health->IsSquashed());
    engine::Rigidbody* ownBody = GetComponent<engine::Rigidbody>();
    if (!useWreckPrefab) {
        // A vehicle crushed by a tank keeps its shape in the burned material.
        burnedVehicle = gameObject();
        if (burnedMaterial)
            for (auto* renderer : GetComponentsInChildren<engine::MeshRenderer>(true)) {
                // One entry per existing slot, and at least one: three slots give three burned
                // entries, none gives one.
                std::vector<std::shared_ptr<engine::Material>> slots(
                    std::max<size_t>(renderer->sharedMaterials().size(), 1), burnedMaterial);
                renderer->SetSharedMaterials(std::move(slots));
            }
        // The list dates from Awake and covers this object alone, so components added later or on
        // children stay. This component is skipped because it still has to finish the explosion.
        for (const auto& ref : components) {
            engine::Behaviour* behaviour = ref.get();
            if (!behaviour || behaviour == this)
                continue;
            const engine::TypeInfo* type = &behaviour->GetTypeInfo();
            if (std::find(wreckScriptsToKeep.begin(), wreckScriptsToKeep.end(), type) ==
                wreckScriptsToKeep.end())
                engine::Object::Destroy(behaviour);
        }
    } else if (burnedVehiclePrefab) {
        const Vector3 position = wreckPosition ? wreckPosition->position() : transform()->position();
        engine::GameObject* wreck =
            engine::Instantiate(burnedVehiclePrefab.get(), position, transform()->rotation());
        burnedVehicle = wreck;
        // The wreck takes over the speed, so a moving vehicle does not stop dead when it is
        // swapped.
        if (auto* wreckBody = wreck->GetComponent<engine::Rigidbody>(); wreckBody && ownBody)
            wreckBody->SetVelocity(ownBody->velocity());
        if (vehicleComponents && vehicleComponents->type == VehicleType::Tank)
            if (auto* helper = wreck->GetComponent<WreckHelper>()) {
                helper->FixTankTower(vehicleComponents->cameraTarget.get(), tankTower.get());
                // This must come before the occupants are killed, while the hub still names the
                // driver, and before the wreck's first update, where WreckHelper switches itself
                // off if no wreck camera runs.
                if (vehicleComponents->driver && vehicleComponents->driver->CompareTag(Tags::Player))
                    if (auto* cameras = ServiceLocator::Get<CameraManager>(false))
                        cameras->SetWreckCamera(helper);
            }
    }

    // Held separately so that the throw below does not depend on the hub still naming its driver
    // after the kill.
    engine::Ref<engine::Transform> driver = vehicleComponents ? vehicleComponents->driver : nullptr;
    KillCharactersInVehicle();
    if (vehicleComponents && driver &&
        (vehicleComponents->type == VehicleType::Tank || vehicleComponents->type == VehicleType::Mech))
        if (auto* ragdoll = driver->GetComponent<RagdollHelper>())
            ragdoll->SetRagdollVelocity(transform()->up() * DriverThrowSpeed);
    // The wreck gets the fixed WreckPush, not the power the vehicle received. For a squashed car
    // burnedVehicle is the car itself.
    if (addForceVehicleBool && Car && burnedVehicle)
        if (auto* wreckBody = burnedVehicle->GetComponent<engine::Rigidbody>())
            if (engine::Transform* p = Player())
                wreckBody->AddForce(p->forward() * WreckPush, engine::ForceMode::Impulse);
    for (auto* dumpster : GetComponentsInChildren<ContainerParameters>(true))
        dumpster->OnDestroyDumper();
    if (auto* job = GetComponent<GarbageTruckDispatching>())
        job->MissionFailed();
    if (useWreckPrefab)
        engine::Object::Destroy(gameObject());
    // A squashed vehicle stays in the scene, dead and with this component running, so without the
    // flag Update would explode it again on the next frame.
    isExploded = true;
}

void VehicleExplosion::KillCharactersInVehicle() {
    if (_isBoss) {
        // Awake may have run before the crime manager existed, so the lookup is repeated when it
        // is needed.
        if (!_crimeManager)
            _crimeManager = ServiceLocator::Get<CrimeManager>();
        if (_crimeManager)
            _crimeManager->OnVehicleDespawned();
    }
    CharactersInVehicle::Kill(vehicleComponents.get());
}

}  // namespace game
