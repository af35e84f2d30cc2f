/*
 * Fills the roads with driven vehicles and makes single ones on request. Update rolls a kind of
 * vehicle at intervals and asks the traffic manager for a place; the answer comes back through
 * OnPositionFound, which builds the vehicle from the choice kept in the prefab, vehicleType and
 * isPolice fields. Building happens under an inactive parent, so that lane, mode and despawner are
 * set before the vehicle goes live and gets its driver. The limits come from the quality scheme,
 * and the counts are renewed by a periodic recount.
 */
#include "game/ai/spawners/VehicleSpawner.h"

#include <span>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/ai/modules/PoliceAIModule.h"
#include "game/ai/modules/RescuerAIModule.h"
#include "game/ai/modules/StreetVehicleAIModule.h"
#include "game/ai/pools/EnemyPooler.h"
#include "game/ai/pools/HumanPooler.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/core/health/Health.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/Resetor.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/PrefabsContainer.h"
#include "game/core/settings/QualitySchemeManager.h"
#include "game/traffic/car/AIVehicleModesHandler.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/jobs/PoliceCarAI.h"
#include "game/traffic/roads/Road.h"
#include "game/traffic/roads/RoadSeeker.h"
#include "game/traffic/roads/RoadSegment.h"
#include "game/traffic/roads/RoadsContainer.h"
#include "game/traffic/roads/TrafficRoute.h"
#include "game/traffic/spawning/TrafficManager.h"
#include "game/vehicles/drivers/BikeDriver.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/hub/VehiclePrefabId.h"
#include "game/vehicles/hub/VehiclePrefabsScriptableObject.h"
#include "game/vehicles/motorbike/MotorbikeControl.h"

namespace game {

namespace {

struct BandWeight {
    VehicleSpawner::Band band;
    float weight;
};

// The order matters to BandOf, which lays these weights end to end. They are relative shares and
// need not add up to one.
constexpr BandWeight Bands[] = {
    {VehicleSpawner::Band::Car, VehicleSpawner::NormalCarProbability},
    {VehicleSpawner::Band::SuperSport, VehicleSpawner::SuperSportProbability},
    {VehicleSpawner::Band::Police, VehicleSpawner::PoliceProbability},
    {VehicleSpawner::Band::Taxi, VehicleSpawner::TaxiProbability},
    {VehicleSpawner::Band::Ambulance, VehicleSpawner::RescuerProbability},
    {VehicleSpawner::Band::Firetruck, VehicleSpawner::FiretruckProbability},
    {VehicleSpawner::Band::GarbageTruck, VehicleSpawner::GarbageTruckProbability},
    {VehicleSpawner::Band::Bike, VehicleSpawner::BikeProbability},
    {VehicleSpawner::Band::PoliceBike, VehicleSpawner::PoliceBikeProbability},
};

// BandOf and BandsEnd both ask this, so that the roll's range and the bands it falls into agree.
bool Included(VehicleSpawner::Band band, bool withFiretruck, bool withBikes) {
    if (band == VehicleSpawner::Band::Firetruck)
        return withFiretruck;
    if (band == VehicleSpawner::Band::Bike || band == VehicleSpawner::Band::PoliceBike)
        return withBikes;
    return true;
}

// Empty entries are left out before the draw, so they neither win nor shift the odds: of A, empty
// and B, A and B have half the chance each. Gives null when nothing is left.
VehiclePrefabId* RandomOf(const VehiclePrefabsScriptableObject::Templates& list) {
    std::vector<VehiclePrefabId*> live;
    for (const auto& t : list)
        if (t)
            live.push_back(t.get());
    if (live.empty())
        return nullptr;
    return live[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(live.size())))];
}

// Firetrucks and garbage trucks fall through to a civilian, like ordinary cars.
EnemyType DriverKind(VehicleSpawnType type) {
    if (type == VehicleSpawnType::Police)
        return EnemyType::Police;
    if (type == VehicleSpawnType::Ambulance)
        return EnemyType::Rescuer;
    return EnemyType::Civil;
}

}  // namespace

// Walks the included bands, adding up their weights, and returns the first whose end reaches the
// roll. With weights of 5, 2 and 1, for example, the ends are 5, 7 and 8, so a roll of 6 gives the
// second band. The flags must be the ones passed to BandsEnd for the same roll.
VehicleSpawner::Band VehicleSpawner::BandOf(float roll, bool withFiretruck, bool withBikes) {
    float end = 0.0f;
    Band last = Band::Car;
    for (const BandWeight& b : Bands) {
        if (!Included(b.band, withFiretruck, withBikes))
            continue;
        end += b.weight;
        last = b.band;
        if (roll <= end)
            return b.band;
    }
    // A roll beyond the total gets the last included band, not one that was left out.
    return last;
}

// The upper limit for a roll. Leaving a band out shortens the range instead of leaving a gap, so
// the others keep their shares relative to one another.
float VehicleSpawner::BandsEnd(bool withFiretruck, bool withBikes) {
    float end = 0.0f;
    for (const BandWeight& b : Bands)
        if (Included(b.band, withFiretruck, withBikes))
            end += b.weight;
    return end;
}

// A bare copy: it gets no driver and no lane, and is not added to the vehicle count.
engine::GameObject* VehicleSpawner::SpawnVehicle(const engine::Vector3& position,
                                                 const engine::GameObject* prefab) {
    if (!prefab)
        return nullptr;
    engine::GameObject* vehicle = engine::Instantiate(prefab);
    vehicle->transform()->SetPosition(position);
    vehicle->SetActive(true);
    return vehicle;
}

void VehicleSpawner::Awake() {
    // New vehicles are made under this inactive object, which keeps them from running while they
    // are half set up.
    engine::GameObject* helper = engine::GameObject::Create("~VehicleSpawnerHelper", gameObject()->scene());
    helper->SetActive(false);
    inactiveParent = helper->transform();
}

// Called from Start and from the public spawn methods that need the services, as those may be
// called before Start. The flag makes later calls do nothing, so the position handler is added
// once.
void VehicleSpawner::Initialize() {
    if (initialized)
        return;
    initialized = true;
    trafficManager = ServiceLocator::Get<TrafficManager>();
    roadsContainer = ServiceLocator::Get<RoadsContainer>();
    enemyPooler = ServiceLocator::Get<EnemyPooler>();
    // Stands when there is no save, and so selects the second prefab set if there is one. A saved
    // quality of 2 would select the first set, as would a missing second set.
    float quality = 1.0f;
    if (SaveEntities* saves = ServiceLocator::Get<SaveEntities>(false))
        quality = saves->SettingsSave()->graphicQuality;
    if (auto* prefabs = ServiceLocator::Get<PrefabsContainer>(false))
        vehiclePrefabs =
            quality <= 1.0f && prefabs->vehiclePrefabs2 ? prefabs->vehiclePrefabs2 : prefabs->vehiclePrefabs;
    if (auto* quality = ServiceLocator::Get<QualitySchemeManager>(false))
        if (const QualityScheme* s = quality->GetScheme())
            scheme = s->vehicleSpawn;
    if (trafficManager)
        trafficManager->OnPositionFound.Add(this, &VehicleSpawner::OnSpawnPositionFound);
}

void VehicleSpawner::OnDestroy() {
    if (trafficManager)
        trafficManager->OnPositionFound.Remove(this, &VehicleSpawner::OnSpawnPositionFound);
}

void VehicleSpawner::Start() {
    Initialize();
    // The first roll waits 5 seconds, and firetrucks stay out of the draw until 10 seconds have
    // passed.
    checkTimer.Run(5.0f);
    delayFiretruckTimer.Run(10.0f);
    vehicleCountTimer.Run(VehicleCountInterval);
}

void VehicleSpawner::Update() {
    if (checkTimer.Done()) {
        // Set before Roll, which may replace it with the longer wait.
        checkTimer.Run(MinCheckInterval);
        // No new roll while a search is running: it would overwrite the prefab and type that the
        // pending answer is going to use. This test also guarantees Roll a traffic manager.
        if (vehicleCount < scheme.maxVehicleCount1 && trafficManager &&
            !trafficManager->LookingForSpawnPosition())
            Roll();
    }
    if (vehicleCountTimer.Done()) {
        vehicleCountTimer.Run(VehicleCountInterval);
        CountVehicles();
    }
}

// Draws a kind, then a template, and checks for a driver before asking for a place. The choice is
// stored only when these steps succeed; otherwise the next check draws again.
void VehicleSpawner::Roll() {
    if (!vehiclePrefabs || !enemyPooler)
        return;
    const bool withFiretruck = !delayFiretruckTimer.InProgress();
    // At the limit both bike bands leave the draw, and the other kinds share the range.
    const bool withBikes = bikeCount < scheme.maxBikeCount;
    const Band band =
        BandOf(engine::Random::Range(0.0f, BandsEnd(withFiretruck, withBikes)), withFiretruck, withBikes);
    const VehiclePrefabsScriptableObject& c = *vehiclePrefabs;
    VehiclePrefabId* chosen = nullptr;
    VehicleSpawnType type = VehicleSpawnType::Default;
    switch (band) {
        case Band::Car:
            chosen = RandomOf(c.prefabs);
            break;
        case Band::SuperSport:
            chosen = RandomOf(c.superSportPrefabs);
            break;
        case Band::Police:
            chosen = RandomOf(c.policePrefabs), type = VehicleSpawnType::Police;
            break;
        case Band::Taxi:
            chosen = RandomOf(c.taxiPrefabs);
            break;
        case Band::Ambulance:
            chosen = RandomOf(c.ambulancePrefabs), type = VehicleSpawnType::Ambulance;
            break;
        case Band::Firetruck:
            chosen = RandomOf(c.firetruckPrefabs), type = VehicleSpawnType::Firetruck;
            break;
        case Band::GarbageTruck:
            chosen = RandomOf(c.garbageTruckPrefabs), type = VehicleSpawnType::GarbageTruck;
            break;
        case Band::Bike:
            chosen = RandomOf(c.bikePrefabs);
            break;
        case Band::PoliceBike:
            // Police bikes use the same templates as ordinary ones; the type brings the police
            // driver, and isPolice later keeps the police AI on.
            chosen = RandomOf(c.bikePrefabs), type = VehicleSpawnType::Police;
            break;
    }
    // A kind without templates makes nothing at this check.
    if (!chosen)
        return;
    const EnemyType driverKind = DriverKind(type);
    // Tested before the search, so that no place is looked for when the pool has nobody to drive.
    if (!enemyPooler->HasAvailableItem(true, driverKind, enemyPooler->GetPooler(driverKind)))
        return;
    prefab = chosen;
    vehicleType = type;
    isPolice = band == Band::Police || band == Band::PoliceBike;
    // The requirement depends on how full the roads are. With limits of 10 and 20 for counts 3 and
    // 2, 5 vehicles ask for 0, 15 ask for minRouteCount2 and 25 ask for minRouteCount1. The steps
    // need maxVehicleCount3 to be the smaller limit.
    const int lanes = vehicleCount < scheme.maxVehicleCount3   ? 0
                      : vehicleCount < scheme.maxVehicleCount2 ? scheme.minRouteCount2
                                                               : scheme.minRouteCount1;
    // The driver is reserved once the search is accepted, and SpawnVehicle_Internal clears the
    // reservation. A refused search waits MaxCheckInterval before the next roll.
    if (trafficManager->FindSpawnPosition(lanes, true))
        enemyPooler->ReserveItem(driverKind);
    else
        checkTimer.Run(MaxCheckInterval);
}

// Counts from scratch. The spawn methods add to the totals at once, so that checks between two
// recounts see the new vehicles; vehicles that have gone drop out here.
void VehicleSpawner::CountVehicles() {
    vehicleCount = 0;
    bikeCount = 0;
    // Traffic is what the distance despawner will take away again; parked cars (their despawner off)
    // belong to the parking places and do not fill the roads.
    for (engine::GameObject* o : ServiceLocator::GetGameObjects(Tags::Vehicle)) {
        const auto* despawner = o->GetComponent<DestroyGameObject>();
        if (!despawner || !despawner->enabled())
            continue;
        ++vehicleCount;
        if (o->GetComponent<MotorbikeControl>())
            ++bikeCount;
    }
}

// Answers the search begun in Roll, using the choice stored there. A vehicle that gets no driver
// is removed.
void VehicleSpawner::OnSpawnPositionFound(engine::Vector3 position, engine::Quaternion rotation,
                                          RoadSegment* segment, TrafficRoute* route) {
    SpawnVehicle_Internal(prefab.get(), position, rotation, segment, route, isPolice, vehicleType, true);
}

// Asks the pool for the fitting kind first, then falls back on a random civilian already spawned,
// so even a police car may end up with a civilian at the wheel. Null means that neither source had
// anybody.
Resetor* VehicleSpawner::TakeDriver(VehicleSpawnType kind) {
    if (!enemyPooler)
        return nullptr;
    if (Resetor* driver = enemyPooler->Pop(DriverKind(kind)))
        return driver;
    HumanPooler* civil = enemyPooler->GetPooler(EnemyType::Civil);
    if (!civil)
        return nullptr;
    std::vector<Resetor*> live;
    civil->GetSpawned(live);
    if (live.empty())
        return nullptr;
    Resetor* driver = live[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(live.size())))];
    // The civilian was in use elsewhere, so his state is reset before he takes the wheel.
    driver->ResetStates();
    return driver;
}

// The shared path for traffic and requested vehicles. It returns null without a template or the
// inactive parent, and also when no driver is found and removeWithoutDriver is set; the caller
// must be ready for that.
VehiclePrefabId* VehicleSpawner::SpawnVehicle_Internal(const VehiclePrefabId* template_,
                                                       const engine::Vector3& position,
                                                       const engine::Quaternion& rotation,
                                                       RoadSegment* segment, TrafficRoute* route,
                                                       bool isPoliceVehicle, VehicleSpawnType kind,
                                                       bool removeWithoutDriver) {
    if (!template_ || !inactiveParent)
        return nullptr;
    VehiclePrefabId* vehicle = engine::Instantiate(template_, position, rotation, inactiveParent.get());
    engine::GameObject* root = vehicle->gameObject();
    // The search includes inactive children, which is needed while the vehicle hangs under the
    // inactive parent.
    RoadSeeker* seeker = root->GetComponentInChildren<RoadSeeker>(true);
    if (seeker)
        seeker->Connect(segment, route);
    if (auto* modes = root->GetComponent<VehicleModesHandler>())
        modes->mode = VehicleMode::AI;
    if (auto* aiModes = root->GetComponentInChildren<AIVehicleModesHandler>(true))
        aiModes->mode = AIVehicleMode::Common;
    // Traffic goes again when it is left far behind.
    if (auto* despawner = root->GetComponent<DestroyGameObject>()) {
        despawner->vehicle = true;
        despawner->SetEnabled(true);
    }
    // From here the vehicle is live, so the lane, modes and despawner have to be set above this
    // line.
    root->transform()->SetParent(nullptr);
    if (enemyPooler)
        enemyPooler->ClearReservation();

    Resetor* driver = TakeDriver(kind);
    // A requested vehicle is kept without a driver and still counts.
    if (!driver && !removeWithoutDriver) {
        ++vehicleCount;
        return vehicle;
    }
    if (!driver) {
        // Nobody to drive it: the vehicle goes again, freeing its lane.
        if (seeker)
            seeker->EnableRouteReservation(false);
        engine::Object::Destroy(root);
        return nullptr;
    }
    // The driver is about to be carried by the vehicle, and an active agent would go on steering
    // him by itself.
    if (auto* agent = driver->GetComponent<engine::NavMeshAgent>())
        agent->SetEnabled(false);
    auto* components = root->GetComponent<VehicleComponents>();
    if (kind == VehicleSpawnType::Police || kind == VehicleSpawnType::Ambulance) {
        if (auto* police = driver->GetComponentInChildren<PoliceAIModule>(true))
            police->myVehicle = components;
        if (auto* rescuer = driver->GetComponentInChildren<RescuerAIModule>(true))
            rescuer->myVehicle = components;
        if (auto* street = driver->GetComponentInChildren<StreetVehicleAIModule>(true))
            street->myVehicle = components;
    }
    // Bikes and cars seat their drivers through different components, and a bike also counts
    // towards the limit that Roll tests.
    if (components && components->type == VehicleType::Bike) {
        if (auto* bikeDriver = driver->GetComponent<BikeDriver>())
            bikeDriver->RunDirectlySitting(components);
        ++bikeCount;
        // The bike template may carry a police AI because both bike bands draw from one list; an
        // ordinary rider must not run it.
        if (!isPoliceVehicle && components->policeCarAI)
            components->policeCarAI->SetEnabled(false);
    } else if (auto* carDriver = driver->GetComponent<CarDriver>()) {
        carDriver->RunDirectlySitting(components);
    }
    ++vehicleCount;
    return vehicle;
}

// Finds the lane nearest to the position among the roads within scheme.maxDistance and connects
// the vehicle to it. The vehicle itself is placed at the given position, not moved onto the lane.
// Without a lane in reach nothing is made.
VehiclePrefabId* VehicleSpawner::SpawnAIVehicle(const VehiclePrefabId* template_,
                                                const engine::Vector3& position,
                                                const engine::Quaternion& rotation) {
    Initialize();
    if (!template_)
        return nullptr;
    // Hits go into a fixed buffer, so the loop may read only the first count entries.
    const int count = engine::Physics::OverlapSphereNonAlloc(position, scheme.maxDistance,
                                                             std::span(colliders), RoadSegmentMask);
    TrafficRoute* bestLane = nullptr;
    RoadSegment* bestSegment = nullptr;
    float best = 0.0f;
    for (int i = 0; i < count; ++i) {
        RoadSegment* hit = colliders[i] ? colliders[i]->GetComponentInParent<RoadSegment>() : nullptr;
        Road* road = hit ? hit->GetComponentInParent<Road>() : nullptr;
        if (!road)
            continue;
        // Looks at all lanes of the road, not just the segment that was hit. Several hits may lead
        // to the same road, which repeats work but leaves the result the same.
        for (const auto& lane : road->routes) {
            if (!lane)
                continue;
            RoadSegment* segment = nullptr;
            const engine::Vector3 p = lane->GetClosestPosition(position, segment);
            const float d = engine::Vector3::Distance(p, position);
            // The first usable lane is taken whatever its distance, since best has no meaning
            // until then. With distances of 6, 4 and 9, the 6 is taken, the 4 replaces it and the
            // 9 is passed over.
            if (segment && (!bestLane || d <= best)) {
                best = d;
                bestLane = lane.get();
                bestSegment = segment;
            }
        }
    }
    if (!bestLane)
        return nullptr;
    // A quest's car is driven by a civilian, whatever the last traffic roll was.
    return SpawnVehicle_Internal(template_, position, rotation, bestSegment, bestLane, false,
                                 VehicleSpawnType::Default, false);
}

// For callers that already know the segment and route, so no road search is needed. The vehicle is
// removed again if nobody can drive it.
VehiclePrefabId* VehicleSpawner::SpawnTraffic(const VehiclePrefabId* template_,
                                              const engine::Vector3& position,
                                              const engine::Quaternion& rotation, RoadSegment* segment,
                                              TrafficRoute* route) {
    Initialize();
    return SpawnVehicle_Internal(template_, position, rotation, segment, route, false, vehicleType, true);
}

// Makes a driverless car on a lane at a place chosen by the roads container, and damages it. Null
// when there is no such place or no car template.
engine::GameObject* VehicleSpawner::SpawnCarInFire(const engine::Vector3& origin, float minimalDistance) {
    Initialize();
    if (!roadsContainer || !vehiclePrefabs || !inactiveParent)
        return nullptr;
    RoadSegment* segment = nullptr;
    TrafficRoute* route = nullptr;
    engine::Vector3 position;
    engine::Quaternion rotation;
    if (!roadsContainer->GetCarInFirePosition(origin, minimalDistance, segment, route, position, rotation))
        return nullptr;
    VehiclePrefabId* template_ = RandomOf(vehiclePrefabs->prefabs);
    if (!template_)
        return nullptr;
    VehiclePrefabId* car = engine::Instantiate(template_, position, rotation, inactiveParent.get());
    engine::GameObject* root = car->gameObject();
    if (RoadSeeker* seeker = root->GetComponentInChildren<RoadSeeker>(true))
        seeker->Connect(segment, route);
    // Switched off so that distance does not take the car away; CountVehicles leaves it out for
    // the same reason.
    if (auto* despawner = root->GetComponent<DestroyGameObject>())
        despawner->SetEnabled(false);
    root->transform()->SetParent(nullptr);
    // Takes half of the maximum: a car with 100 health gets 50 damage. It comes after the car is
    // live.
    if (auto* health = root->GetComponent<Health>())
        health->ApplyDamage(health->maxHealth * 0.5f, 0, nullptr);
    ++vehicleCount;
    return root;
}

// Draws without putting back: with three templates, three calls return each of them once, and the
// fourth call refills the list. The last of one round may still come first in the next.
VehiclePrefabId* VehicleSpawner::GetRandomSportCarPrefab() {
    Initialize();
    if (!vehiclePrefabs)
        return nullptr;
    // Dead entries go first, so that the empty test below is true to what can be drawn and the
    // index cannot land on one.
    std::erase_if(randomVehicles, [](const engine::Ref<VehiclePrefabId>& t) { return !t; });
    if (randomVehicles.empty())
        for (const auto& t : vehiclePrefabs->superSportPrefabs)
            if (t)
                randomVehicles.emplace_back(t);
    if (randomVehicles.empty())
        return nullptr;
    const size_t i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(randomVehicles.size())));
    VehiclePrefabId* chosen = randomVehicles[i].get();
    randomVehicles.erase(randomVehicles.begin() + static_cast<long>(i));
    return chosen;
}

}  // namespace game
