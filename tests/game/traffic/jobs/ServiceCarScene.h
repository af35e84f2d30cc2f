// The service cars' scene: a straight road built in code with one lane north, the police services (the
// wanted level, with no cooling down, and the list of bodies) and the fires' list, and the template's car on
// the lane in lane following as the traffic spawner makes it, with a driver.
#pragma once

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameTypes.h"
#include "game/ai/monitors/DeathEnemiesMonitor.h"
#include "game/ai/monitors/FiresMonitor.h"
#include "game/player/status/CrimeManager.h"
#include "game/traffic/car/AIVehicleModesHandler.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/roads/RoadSeeker.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/traffic/TrafficScene.h"

namespace traffictest {

class ServiceCarScene : public TrafficScene {
protected:
    ServiceCarScene() {
        game::RegisterTypes();
        engine::Time::SetFixedDeltaTime(0.02f);
        MakeGround();
        engine::GameObject* services = Make("Police services");
        crime = services->AddComponent<game::CrimeManager>();
        crime->criminalityTresholds = {10, 20, 30, 40, 50};
        crime->decreaseCriminalitySpeed = 0;
        services->AddComponent<game::DeathEnemiesMonitor>();
        services->AddComponent<game::FiresMonitor>();
        road = MakeRoad({{0, 0, 0}, {0, 0, 100}, {0, 0, 200}});
        lane = AddLane(road, game::TrafficRoutePolarity::Positive, 2.0f);
    }

    engine::GameObject* Car(const std::string& tid, const engine::Vector3& at) {
        engine::GameObject* prefab = engine::Resources::Load<engine::GameObject>("Vehicles/" + tid);
        EXPECT_NE(prefab, nullptr);
        engine::GameObject* holder = Make("Holder");
        holder->SetActive(false);
        engine::GameObject* car =
            engine::Instantiate(prefab, at, engine::Quaternion::identity, holder->transform());
        car->GetComponentInChildren<game::RoadSeeker>(true)->Connect(road->firstRoadSegment.get(), lane);
        car->GetComponent<game::VehicleModesHandler>()->mode = game::VehicleMode::AI;
        car->GetComponentInChildren<game::AIVehicleModesHandler>(true)->mode = game::AIVehicleMode::Common;
        car->transform()->SetParent(nullptr);
        car->GetComponent<game::VehicleComponents>()->driver = Make("Driver")->transform();
        return car;
    }
    float Speed(engine::GameObject* car) {
        return car->GetComponent<engine::Rigidbody>()->velocity().magnitude();
    }
    void Seconds(float s) { Step(0.02f, static_cast<int>(s / 0.02f + 0.5f)); }

    game::CrimeManager* crime = nullptr;
    game::Road* road = nullptr;
    game::TrafficRoute* lane = nullptr;
};

}  // namespace traffictest
