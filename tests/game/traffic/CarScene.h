// A car built in code for the car tests: a 1,000 kg box body with four wheels (front left, front right,
// rear left, rear right) on a flat ground, the car controller, the player control, the control modes and
// the engine sound, and an AI object below with the AI modes handler, its controllers and the stuck
// manager, with the box sensor ahead of the bonnet and the six navigation rays; the scene has the AI cars'
// manager.
#pragma once

#include <string>

#include "engine/physics/PhysicsModule.h"
#include "game/core/services/Layers.h"
#include "game/traffic/car/AIVehicleModesHandler.h"
#include "game/traffic/car/CarAudio.h"
#include "game/traffic/car/CarController.h"
#include "game/traffic/car/PlayerCarControl.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/driving/AICarBoxSensor.h"
#include "game/traffic/driving/CarNavigationRaycasts.h"
#include "game/traffic/driving/VehicleStuckManager.h"
#include "game/traffic/roads/VehiclesManager.h"
#include "tests/game/core/GameTest.h"

namespace cartest {

class CarScene : public coretest::GameTest {
protected:
    static constexpr float kStep = 0.02f;
    // Wheel tops 0.3 m below the body's centre, radius 0.35, half of 0.2 m of travel at rest.
    static constexpr float kRestHeight = 0.75f;

    // The scene's AI cars' manager, which the cars' road seekers look up.
    CarScene() {
        engine::Time::SetFixedDeltaTime(kStep);
        Make("Services")->AddComponent<game::VehiclesManager>();
    }

    void Seconds(float seconds) { Step(kStep, static_cast<int>(seconds / kStep + 0.5f)); }

    engine::GameObject* MakeGround() {
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
        return ground;
    }

    // The car, inactive while its parts are added, so that it wakes with all of them; `setUp` runs on the
    // inactive car before that.
    template <typename SetUp>
    engine::GameObject* MakeCar(SetUp setUp, bool withAI = true, bool withPlayer = true) {
        car = engine::GameObject::Create("Car");
        car->SetActive(false);
        car->transform()->SetPosition({0, kRestHeight, 0});
        car->AddComponent<engine::BoxCollider>()->SetSize({2, 1, 4});
        body = car->AddComponent<engine::Rigidbody>();
        body->SetMass(1000);
        controller = car->AddComponent<game::CarController>();
        controller->m_WheelColliders.clear();
        controller->m_WheelMeshes.clear();
        controller->m_WheelEffects.clear();
        const engine::Vector3 places[4] = {
            {-0.8f, -0.3f, 1.4f}, {0.8f, -0.3f, 1.4f}, {-0.8f, -0.3f, -1.4f}, {0.8f, -0.3f, -1.4f}};
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* w = Make("Wheel" + std::to_string(i), car);
            w->transform()->SetLocalPosition(places[i]);
            auto* wheel = w->AddComponent<engine::WheelCollider>();
            wheel->SetRadius(0.35f);
            wheel->SetSuspensionDistance(0.2f);
            controller->m_WheelColliders.emplace_back(wheel);
            engine::GameObject* mesh = Make("Mesh" + std::to_string(i), car);
            mesh->transform()->SetLocalPosition(places[i] + engine::Vector3(0, 0.2f, 0));
            controller->m_WheelMeshes.emplace_back(mesh);
        }
        controller->m_MaximumSteerAngle = 25;
        controller->m_SteerHelper = 0.6f;
        controller->m_TractionControl = 0.5f;
        controller->m_FullTorqueOverAllWheels = 1200;
        controller->m_ReverseTorque = 300;
        controller->m_SlipLimit = 0.35f;
        controller->m_BrakeTorque = 5000;
        controller->m_Topspeed = 100;
        controller->m_Downforce = 100;
        if (withPlayer)
            playerControl = car->AddComponent<game::PlayerCarControl>();
        audio = car->AddComponent<game::CarAudio>();
        modes = car->AddComponent<game::VehicleModesHandler>();
        if (withAI) {
            engine::GameObject* ai = Make("AI", car);
            curve = ai->AddComponent<game::CurveVehicleController>();
            targetting = ai->AddComponent<game::TargettingVehicleController>();
            manual = ai->AddComponent<game::ManualVehicleController>();
            seeker = ai->AddComponent<game::RoadSeeker>();
            skidBrake = ai->AddComponent<game::SkidBrake>();
            aiModes = ai->AddComponent<game::AIVehicleModesHandler>();
            // As on the car template: the control modes switch the driving controllers on.
            targetting->SetEnabled(false);
            manual->SetEnabled(false);
            stuck = ai->AddComponent<game::VehicleStuckManager>();
            MakeSensors();
        }
        setUp();
        car->SetActive(true);
        return car;
    }
    engine::GameObject* MakeCar() {
        return MakeCar([] {});
    }

    // A 2 x 1 x 4 m box sensor 2.5 m ahead of the bonnet, and rays from the front corners (20 and 60
    // degrees out), the front middle and the back that see all but the sensor's and the climbable layer.
    void MakeSensors() {
        sensorBox = Make("Box", car);
        sensorBox->transform()->SetLocalPosition({0, 0, 4.5f});
        engine::GameObject* sensorObject = Make("Sensor", sensorBox);
        sensorObject->SetLayer(game::Layers::IgnoreRaycast);
        auto* trigger = sensorObject->AddComponent<engine::BoxCollider>();
        trigger->SetSize({2, 1, 4});
        trigger->SetIsTrigger(true);
        boxSensor = sensorObject->AddComponent<game::AICarBoxSensor>();
        boxSensor->carRigidbody = body;

        engine::GameObject* rayRoot = Make("Rays", car);
        rays = rayRoot->AddComponent<game::CarNavigationRaycasts>();
        rays->fullMask = ~((1u << game::Layers::IgnoreRaycast) | (1u << game::Layers::Climbable));
        rays->distance = 3;
        rays->middleRayDistance = 4;
        rays->backRayDistance = 1.5f;
        struct Place {
            game::ClimbRaycast* ray;
            engine::Vector3 position;
            float yaw;
        };
        for (const Place& p :
             {Place{&rays->frontMiddle, {0, 0, 2.05f}, 0}, Place{&rays->frontLeft0, {-0.95f, 0, 2.05f}, -20},
              Place{&rays->frontLeft1, {-0.95f, 0, 1.9f}, -60},
              Place{&rays->frontRight0, {0.95f, 0, 2.05f}, 20},
              Place{&rays->frontRight1, {0.95f, 0, 1.9f}, 60},
              Place{&rays->backMiddle, {0, 0, -2.05f}, 180}}) {
            engine::GameObject* o = Make("Ray", rayRoot);
            o->transform()->SetLocalPosition(p.position);
            o->transform()->SetLocalRotation(engine::Quaternion::Euler(0, p.yaw, 0));
            p.ray->transform = o->transform();
        }
    }

    engine::WheelCollider* Wheel(int i) const {
        return controller->m_WheelColliders[static_cast<size_t>(i)].get();
    }
    float ForwardSpeed() const { return car->transform()->InverseTransformDirection(body->velocity()).z; }

    engine::GameObject* car = nullptr;
    engine::Rigidbody* body = nullptr;
    game::CarController* controller = nullptr;
    game::PlayerCarControl* playerControl = nullptr;
    game::CarAudio* audio = nullptr;
    game::VehicleModesHandler* modes = nullptr;
    game::AIVehicleModesHandler* aiModes = nullptr;
    game::CurveVehicleController* curve = nullptr;
    game::TargettingVehicleController* targetting = nullptr;
    game::ManualVehicleController* manual = nullptr;
    game::RoadSeeker* seeker = nullptr;
    game::SkidBrake* skidBrake = nullptr;
    game::VehicleStuckManager* stuck = nullptr;
    engine::GameObject* sensorBox = nullptr;
    game::AICarBoxSensor* boxSensor = nullptr;
    game::CarNavigationRaycasts* rays = nullptr;
};

}  // namespace cartest
