// A physics step of 100 four-wheeled cars driving and steering on flat ground: the cost of the raycast
// wheels (400 rays, suspension and tyre forces) on top of the bodies.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsModule.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

void MakeCars(int count) {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({1000, 1, 1000});
    const Vector3 places[4] = {
        {-0.8f, -0.3f, 1.4f}, {0.8f, -0.3f, 1.4f}, {-0.8f, -0.3f, -1.4f}, {0.8f, -0.3f, -1.4f}};
    for (int c = 0; c < count; ++c) {
        GameObject* car = GameObject::Create("Car" + std::to_string(c));
        car->transform()->SetPosition(
            {static_cast<float>(c % 10) * 8.0f, 0.75f, static_cast<float>(c / 10) * 10.0f});
        car->AddComponent<BoxCollider>()->SetSize({2, 1, 4});
        car->AddComponent<Rigidbody>()->SetMass(1000);
        for (int i = 0; i < 4; ++i) {
            GameObject* w = GameObject::Create("Wheel");
            w->transform()->SetParent(car->transform(), false);
            w->transform()->SetLocalPosition(places[i]);
            auto* wheel = w->AddComponent<WheelCollider>();
            wheel->SetRadius(0.35f);
            wheel->SetSuspensionDistance(0.2f);
            wheel->SetMotorTorque(150);
            // Every car drives in circles, so that none leaves the ground.
            if (i < 2)
                wheel->SetSteerAngle(10.0f + static_cast<float>(c % 5) * 5.0f);
        }
    }
}

void DrivingCars(benchmark::State& state) {
    Runtime runtime;
    Time::SetFixedDeltaTime(kStep);
    MakeCars(100);
    runtime.Step(kStep);
    for (auto _ : state)
        runtime.Step(kStep);
}
BENCHMARK(DrivingCars)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
