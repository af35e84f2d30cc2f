// The vehicle objectives: getting into the quest vehicle, wrecking one, a route of waypoints, following a
// car, a garage, vehicles delivered to a zone, and a passenger dropped off or none to pick up; each with the
// player seated by his car driver.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/ai/spawners/VehicleSpawner.h"
#include "game/core/health/Health.h"
#include "game/core/services/Layers.h"
#include "game/core/settings/QualitySchemeManager.h"
#include "game/gameplay/garages/GarageManager.h"
#include "game/gameplay/quests/ObjectiveData.h"
#include "game/gameplay/vehicleobjectives/ObjectiveDeliverVehicle.h"
#include "game/gameplay/vehicleobjectives/ObjectiveDestroyVehicle.h"
#include "game/gameplay/vehicleobjectives/ObjectiveDriveTo.h"
#include "game/gameplay/vehicleobjectives/ObjectiveDropOffPassenger.h"
#include "game/gameplay/vehicleobjectives/ObjectiveFollowVehicle.h"
#include "game/gameplay/vehicleobjectives/ObjectiveGarage.h"
#include "game/gameplay/vehicleobjectives/ObjectivePickupPassenger.h"
#include "game/gameplay/vehicleobjectives/ObjectiveUseVehicle.h"
#include "game/traffic/roads/Road.h"
#include "game/traffic/roads/RoadSegment.h"
#include "game/traffic/roads/TrafficRoute.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/hub/VehiclePrefabId.h"
#include "tests/game/gameplay/QuestScene.h"

using namespace engine;
using game::GameplayObjective;
using game::VehicleComponents;
using State = game::GameplayObjective::State;

namespace vehicleobjectivetest {

class VehicleObjectivesTest : public questtest::QuestScene {
protected:
    VehicleObjectivesTest() {
        SetRows({});
        driver = player->AddComponent<game::CarDriver>();
        driver->isPlayer = true;
        owner = Make("Owner");
        templates = Make("VehicleTemplates");
        templates->SetActive(false);
    }
    template <typename T>
    T* Add(const std::string& name, const Vector3& at = {}) {
        GameObject* o = Make(name, owner);
        o->transform()->SetPosition(at);
        return o->AddComponent<T>();
    }
    // A vehicle with its body on the vehicles' layer, health, a despawner and its identity.
    VehicleComponents* MakeVehicle(const std::string& name, const Vector3& at = {},
                                   GameObject* parent = nullptr,
                                   game::VehicleType type = game::VehicleType::Car) {
        GameObject* o = Make(name, parent);
        o->SetLayer(game::ObjectiveDeliverVehicle::VehicleLayer);
        o->transform()->SetPosition(at);
        o->AddComponent<BoxCollider>()->SetSize({1.6f, 1.2f, 3});
        o->AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto* vehicle = o->AddComponent<VehicleComponents>();
        vehicle->type = type;
        vehicle->health = o->AddComponent<game::Health>();
        o->AddComponent<game::DestroyGameObject>();
        o->AddComponent<game::VehiclePrefabId>()->tid = name;
        GameObject* handle = Make("Handle", o);
        vehicle->handleTrigger = handle->AddComponent<BoxCollider>();
        vehicle->handleTrigger->SetIsTrigger(true);
        return vehicle;
    }
    // A straight road from the origin north with one lane 2 m east of its middle, its segment's trigger
    // box on the road layer under the carriageway, as the city lays roads out.
    void MakeRoadNorth(float length) {
        GameObject* object = Make("Road");
        auto* road = object->AddComponent<game::Road>();
        GameObject* s = Make("Segment", object);
        s->SetLayer(game::Layers::TrafficNode);
        auto* box = s->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetCenter({0, -2, length / 2});
        box->SetSize({8, 1, length});
        auto* segment = s->AddComponent<game::RoadSegment>();
        segment->road = road;
        segment->endPoint = Vector3(0, 0, length);
        road->firstRoadSegment = segment;
        road->lastRoadSegment = segment;
        auto* lane = Make("Lane", object)->AddComponent<game::TrafficRoute>();
        lane->road = road;
        lane->polarity = game::TrafficRoutePolarity::Positive;
        lane->offset = 2.0f;
        road->routes.emplace_back(lane);
    }
    // Wakes the scene and runs the objective as its owner would.
    void Run(GameplayObjective* objective) {
        Build();
        objective->Initialize();
        objective->Activate(data, {});
    }
    void MovePlayer(const Vector3& at) { player->transform()->SetPosition(at); }
    void GetOut(VehicleComponents* vehicle) {
        driver->Stop();
        vehicle->driver = nullptr;
    }
    static bool Despawns(VehicleComponents* vehicle) {
        return vehicle->GetComponent<game::DestroyGameObject>()->enabled();
    }

    std::shared_ptr<game::ObjectiveData> data = std::make_shared<game::ObjectiveData>();
    game::CarDriver* driver = nullptr;
    GameObject* owner = nullptr;
    GameObject* templates = nullptr;
};

TEST_F(VehicleObjectivesTest, UseVehicleMakesTheSceneCarTheQuestVehicleAndFinishesWhenThePlayerDrivesIt) {
    VehicleComponents* car = MakeVehicle("Sedan", {0, 0, 8});
    auto* use = Add<game::ObjectiveUseVehicle>("Use");
    use->inSceneVehicle = car;
    Run(use);
    EXPECT_EQ(data->Vehicle(), car);
    EXPECT_FALSE(Despawns(car)) << "the quest vehicle stays in the world";
    Step(0.02f, 3);
    EXPECT_EQ(use->CurrentState(), State::Active);
    driver->RunDirectlySitting(car);
    Step();
    EXPECT_EQ(use->CurrentState(), State::Finished);
    EXPECT_EQ(data->Vehicle(), car) << "kept for the objectives that follow";
}

TEST_F(VehicleObjectivesTest, UseVehicleFailsAtOnceWhenTheVehicleDies) {
    VehicleComponents* car = MakeVehicle("Sedan", {0, 0, 8});
    auto* use = Add<game::ObjectiveUseVehicle>("Use");
    use->inSceneVehicle = car;
    Run(use);
    car->health->Kill(0);
    EXPECT_EQ(use->CurrentState(), State::Failed) << "on the death event, before the next frame";
}

TEST_F(VehicleObjectivesTest, DestroyVehicleFinishesOnItsDeathAndGivesBackItsDespawner) {
    VehicleComponents* car = MakeVehicle("Sedan", {0, 0, 8});
    auto* destroy = Add<game::ObjectiveDestroyVehicle>("Destroy");
    destroy->inSceneVehicle = car;
    Run(destroy);
    EXPECT_EQ(data->Vehicle(), nullptr) << "no arrow: not the quest vehicle";
    EXPECT_FALSE(Despawns(car));
    Step(0.02f, 3);
    EXPECT_EQ(destroy->CurrentState(), State::Active);
    car->health->Kill(0);
    EXPECT_EQ(destroy->CurrentState(), State::Finished);
    EXPECT_TRUE(Despawns(car));
}

TEST_F(VehicleObjectivesTest, ACreatedVehicleStandsAtTheSpawnPositionOrAtAFreePlaceNearThePlayer) {
    Make("Traffic")->AddComponent<game::VehicleSpawner>();
    VehicleComponents* prefab = MakeVehicle("Van", {}, templates);
    // A wall right in front of the player, where the search starts.
    GameObject* wall = Make("Wall");
    wall->SetLayer(game::Layers::Climbable);
    wall->transform()->SetPosition({0, 1, 8});
    wall->AddComponent<BoxCollider>()->SetSize({6, 4, 4});
    MovePlayer({0, 1, 0});

    auto* placed = Add<game::ObjectiveUseVehicle>("Placed", {40, 0, 40});
    placed->vehicleToSpawn = prefab;
    GameObject* spawn = Make("SpawnHere");
    spawn->transform()->SetPosition({-12, 0, 3});
    placed->spawnPosition = spawn->transform();
    auto* searched = Add<game::ObjectiveUseVehicle>("Searched", {40, 0, 40});
    searched->vehicleToSpawn = prefab;
    Build();
    searched->Initialize();
    placed->Initialize();

    placed->Activate(data, {});
    ASSERT_NE(data->Vehicle(), nullptr);
    EXPECT_EQ(data->Vehicle()->transform()->position(), Vector3(-12, 0, 3));
    EXPECT_EQ(data->Vehicle()->transform()->parent(), nullptr);

    auto other = std::make_shared<game::ObjectiveData>();
    searched->Activate(other, {});
    ASSERT_NE(other->Vehicle(), nullptr);
    const Vector3 at = other->Vehicle()->transform()->position();
    EXPECT_GE(Vector3::Distance(at, {0, 1, 0}), 6.5f - 1e-3f);
    EXPECT_LE(Vector3::Distance(at, {0, 1, 0}), 30.0f);
    EXPECT_FALSE(std::abs(at.x) < 3 + 6 && std::abs(at.z - 8) < 2 + 6) << "clear of the wall";
    EXPECT_NE(at, Vector3(40, 0, 40)) << "not at the objective's own place";
}

TEST_F(VehicleObjectivesTest, DriveToShowsOneWaypointAtATimeAndOnlyAdvancesInTheQuestVehicle) {
    VehicleComponents* car = MakeVehicle("Sedan", {0, 0, 2});
    VehicleComponents* other = MakeVehicle("Other", {0, 0, -2});
    auto* drive = Add<game::ObjectiveDriveTo>("Drive");
    std::vector<GameObject*> points;
    for (int i = 0; i < 3; ++i) {
        points.push_back(Make("Waypoint" + std::to_string(i), drive->gameObject()));
        points.back()->transform()->SetPosition({0, 0, 20.0f * (i + 1)});
        points.back()->AddComponent<game::ObjectiveWaypoint>();
        points.back()->SetActive(false);
    }
    data->SetVehicle(car);
    Run(drive);
    auto shown = [&] {
        std::string s;
        for (GameObject* p : points)
            s += p->activeSelf() ? '1' : '0';
        return s;
    };
    Step(0.02f, 2);
    EXPECT_EQ(shown(), "000") << "nothing while the player walks";

    driver->RunDirectlySitting(other);
    MovePlayer({0, 0, 20});
    Step(0.02f, 2);
    EXPECT_EQ(shown(), "000") << "nor in another vehicle";
    GetOut(other);

    driver->RunDirectlySitting(car);
    for (int i = 0; i < 3; ++i) {
        Step();
        EXPECT_EQ(shown(), std::string(i, '0') + "1" + std::string(2 - i, '0'));
        EXPECT_EQ(drive->Position(), points[i]->transform()->position());
        MovePlayer(points[i]->transform()->position() + Vector3(0, 0, 2));  // exactly the reach distance
        Step();
        EXPECT_EQ(drive->CurrentState(), State::Active);
    }
    EXPECT_EQ(shown(), "000");
    Step();
    EXPECT_EQ(drive->CurrentState(), State::Finished);
}

TEST_F(VehicleObjectivesTest, DriveToWithoutWaypointsFinishesWithinItsDistanceAndFailsWhenTheCarDies) {
    struct Case {
        float distance;
        bool killCar;
        State expected;
    };
    for (const Case c : {Case{1.9f, false, State::Finished}, Case{2.0f, false, State::Active},
                         Case{30.0f, true, State::Failed}}) {
        SCOPED_TRACE(c.distance);
        data = std::make_shared<game::ObjectiveData>();
        VehicleComponents* car = MakeVehicle("Sedan", {50, 0, 0});
        data->SetVehicle(car);
        auto* drive = Add<game::ObjectiveDriveTo>("Drive", {10, 0, 0});
        if (!manager)
            Build();
        drive->Initialize();
        drive->Activate(data, {});
        MovePlayer({10 - c.distance, 0, 0});
        if (c.killCar)
            car->health->Kill(0);
        Step();
        EXPECT_EQ(drive->CurrentState(), c.expected);
        drive->Deactivate();
    }
}

TEST_F(VehicleObjectivesTest, FollowVehicleEndsByTheDistanceAtTheTimeLimitOrWhenTheCarLosesItsDriver) {
    // The traffic looks for a lane within 60 m of where a car is asked for.
    game::QualitySchemes schemes;
    schemes.schemes.resize(4);
    for (game::QualityScheme& scheme : schemes.schemes)
        scheme.vehicleSpawn.maxDistance = 60.0f;
    Make("Quality")->AddComponent<game::QualitySchemeManager>()->schemes = &schemes;
    Make("Traffic")->AddComponent<game::VehicleSpawner>();
    MakeRoadNorth(200.0f);
    VehicleComponents* prefab = MakeVehicle("Chased", {}, templates);
    GameObject* npc = Make("Driver");
    struct Case {
        float behind;
        bool driverOut;
        State expected;
    };
    for (const Case c :
         {Case{40, false, State::Finished}, Case{70, false, State::Failed}, Case{10, true, State::Failed}}) {
        SCOPED_TRACE(c.behind);
        data = std::make_shared<game::ObjectiveData>();
        auto* follow = Add<game::ObjectiveFollowVehicle>("Follow", {0, 0, 100});
        follow->vehiclePrefab = prefab->GetComponent<game::VehiclePrefabId>();
        follow->timeLimit = 60.0f;
        if (!manager)
            Build();
        follow->Initialize();
        follow->Activate(data, {});
        VehicleComponents* car = data->Vehicle();
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->transform()->position(), Vector3(0, 0, 100)) << "a free spawn point is kept";
        EXPECT_FALSE(Despawns(car));
        car->driver = npc->transform();  // the traffic's AI driver
        MovePlayer({0, 0, 100 - c.behind});
        StepTo(Time::time() + 30.0f);
        EXPECT_EQ(follow->CurrentState(), State::Active);
        EXPECT_EQ(follow->Position(), car->transform()->position());
        if (c.driverOut) {
            car->driver = nullptr;
            Step();
        } else {
            StepTo(Time::time() + 31.0f);
        }
        EXPECT_EQ(follow->CurrentState(), c.expected);
        follow->Deactivate();
        EXPECT_TRUE(Despawns(car)) << "given back to the traffic";
        Object::Destroy(car->gameObject());  // so that the next one finds its spawn point free
        Step();
    }
}

TEST_F(VehicleObjectivesTest, FollowVehicleWithNothingToFollowFailsAtOnce) {
    // No template, or no road within reach of the spawn point: no car is made.
    Make("Traffic")->AddComponent<game::VehicleSpawner>();
    VehicleComponents* prefab = MakeVehicle("Chased", {}, templates);
    for (const bool withTemplate : {false, true}) {
        SCOPED_TRACE(withTemplate);
        data = std::make_shared<game::ObjectiveData>();
        auto* follow = Add<game::ObjectiveFollowVehicle>("Follow", {0, 0, 100});
        follow->timeLimit = 60.0f;
        if (withTemplate)
            follow->vehiclePrefab = prefab->GetComponent<game::VehiclePrefabId>();
        if (!manager)
            Build();
        follow->Initialize();
        follow->Activate(data, {});
        EXPECT_EQ(follow->CurrentState(), State::Failed);
        EXPECT_EQ(data->Vehicle(), nullptr);
    }
}

TEST_F(VehicleObjectivesTest, GarageFinishesWhenTheQuestVehicleIsStoredAndFailsWhenItDies) {
    auto* garage = Make("Garage")->AddComponent<game::GarageManager>();
    VehicleComponents* car = MakeVehicle("Sedan", {0, 0, 8});
    VehicleComponents* other = MakeVehicle("Other", {4, 0, 8});
    auto* park = Add<game::ObjectiveGarage>("Park");
    park->garage = garage;
    data->SetVehicle(car);
    Run(park);
    garage->VehicleGaraged.Raise(other->GetComponent<game::VehiclePrefabId>());
    EXPECT_EQ(park->CurrentState(), State::Active) << "another vehicle";
    garage->VehicleGaraged.Raise(car->GetComponent<game::VehiclePrefabId>());
    EXPECT_EQ(park->CurrentState(), State::Finished);

    park->Deactivate();
    park->Activate(data, {});
    car->health->Kill(0);
    Step();
    EXPECT_EQ(park->CurrentState(), State::Failed);
}

TEST_F(VehicleObjectivesTest, DeliverVehiclesCountsTheOnesLeftInTheZoneByKindAndTakesThemAway) {
    // The camera looks north from behind the player; the zone is at the origin.
    GameObject* eye = Make("Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 2, -5});
    eye->AddComponent<Camera>();
    auto* deliver = Add<game::ObjectiveDeliverVehicle>("Deliver");
    deliver->deliveryData = {{0, game::VehicleType::Car, 2}, {0, game::VehicleType::Bike, 1}};
    Run(deliver);
    EXPECT_EQ(deliver->ShortDecription(), "0/2 Car\n0/1 Bike\n");

    auto leaveInZone = [&](const Ref<VehicleComponents>& vehicle) {
        driver->RunDirectlySitting(vehicle.get());
        deliver->OnTriggerEnter(vehicle->GetComponent<BoxCollider>());
        EXPECT_EQ(deliver->Candidate(), vehicle.get());
        Step();
        GetOut(vehicle.get());
        Step();
        EXPECT_EQ(deliver->Candidate(), nullptr);
        if (vehicle) {
            EXPECT_FALSE(vehicle->handleTrigger->gameObject()->activeSelf()) << "nobody can take it again";
        }
    };

    // Pushed in, not driven: no candidate.
    VehicleComponents* pushed = MakeVehicle("Pushed", {0, 0, 1});
    deliver->OnTriggerEnter(pushed->GetComponent<BoxCollider>());
    EXPECT_EQ(deliver->Candidate(), nullptr);

    Ref<VehicleComponents> first = MakeVehicle("First", {0, 0, 2});
    leaveInZone(first);
    EXPECT_EQ(deliver->ShortDecription(), "1/2 Car\n0/1 Bike\n");
    EXPECT_EQ(deliver->DeliveredCount(), 1u);

    // Out of sight and far: taken away, and out of the list.
    first->transform()->SetPosition({0, 0, -20});
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(deliver->DeliveredCount(), 0u);

    Ref<VehicleComponents> bike = MakeVehicle("Bike", {1, 0, 1}, nullptr, game::VehicleType::Bike);
    leaveInZone(bike);
    EXPECT_EQ(deliver->ShortDecription(), "1/2 Car\n") << "a full kind's line goes";
    EXPECT_TRUE(bike) << "in front of the camera it stays";

    Ref<VehicleComponents> second = MakeVehicle("Second", {-1, 0, 1});
    leaveInZone(second);
    EXPECT_EQ(deliver->CurrentState(), State::Finished);
    Step();
    EXPECT_FALSE(bike);
    EXPECT_FALSE(second);
    EXPECT_TRUE(bool(Ref<VehicleComponents>(pushed)));
}

TEST_F(VehicleObjectivesTest, DropOffFinishesWhenThePlayerStopsAtThePlaceAndFailsWhenThePassengerDies) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed);
        data = std::make_shared<game::ObjectiveData>();
        VehicleComponents* car = MakeVehicle("Taxi", {0, 0, 30});
        GameObject* rider = Make("Rider");
        rider->AddComponent<game::CarDriver>();
        auto* health = rider->AddComponent<game::Health>();
        car->passenger = rider->transform();
        data->SetNPC(health);
        auto* drop = Add<game::ObjectiveDropOffPassenger>("DropOff", {0, 0, 0});
        if (!manager)
            Build();
        driver->RunDirectlySitting(car);
        drop->Initialize();
        drop->Activate(data, {});
        Step(0.02f, 3);
        EXPECT_EQ(drop->CurrentState(), State::Active) << "30 m away";
        if (killed) {
            health->Kill(0);
        } else {
            car->transform()->SetPosition({0, 0, 1.5f});
            Step();
            EXPECT_EQ(drop->CurrentDropOffState(), game::ObjectiveDropOffPassenger::DropOffState::Finished);
        }
        Step();
        EXPECT_EQ(drop->CurrentState(), killed ? State::Failed : State::Finished);
        drop->Deactivate();
        GetOut(car);
    }
}

TEST_F(VehicleObjectivesTest, PickupWithNobodyToSpawnFailsCleanly) {
    auto* pickup = Add<game::ObjectivePickupPassenger>("Pickup", {0, 0, 10});
    Run(pickup);
    EXPECT_EQ(pickup->CurrentState(), State::Failed);
    EXPECT_EQ(pickup->Passenger(), nullptr);
}

}  // namespace vehicleobjectivetest
