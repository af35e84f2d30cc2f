// CarStopper: brings a car (or a motorbike) nobody drives to rest: it brakes until it crawls below
// 0.1 m/s, then once (when it stands on its wheels, a car settled on its springs) sends a zero driving
// call, zeroes the body's velocity and puts it to sleep. Paralyze (the player's rope pulling the car) holds
// it off for 4 s.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/services/DurationTimer.h"
#include "game/traffic/car/CarController.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

class MotorbikeControl;

class CarStopper : public engine::MonoBehaviour {
public:
    static constexpr float ParalyzeDuration = 4.0f;
    static constexpr float RestSpeed = 0.1f;
    // Settled: on its wheels with the body this still (m/s and rad/s) for this long (s).
    static constexpr float SettleSpeed = 0.02f;
    static constexpr float SettleTime = 0.3f;

    bool Stopping() const { return stopping; }
    void Paralyze() { paralyzedTimer.Run(ParalyzeDuration); }
    bool Paralyzed() const { return paralyzedTimer.InProgress(); }

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<CarStopper>&) {}

private:
    bool OnGround() const;
    bool StillOnItsSprings();

    engine::Ref<VehicleComponents> components;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<CarController> carController;
    engine::Ref<MotorbikeControl> motorbike;
    DurationTimer paralyzedTimer;
    bool stopping = false;
    bool stoped = false;
    float settledFor = 0.0f;
};

}  // namespace game
