#include "game/traffic/driving/CarStopper.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/vehicles/motorbike/MotorbikeControl.h"

namespace game {

void CarStopper::Awake() {
    components = GetComponent<VehicleComponents>();
    body = GetComponent<engine::Rigidbody>();
    carController = GetComponent<CarController>();
    motorbike = GetComponent<MotorbikeControl>();
}

bool CarStopper::OnGround() const {
    if (motorbike)
        return (motorbike->backWheel && motorbike->backWheel->isGrounded()) ||
               (motorbike->frontWheel && motorbike->frontWheel->isGrounded());
    if (!carController)
        return true;
    for (const auto& wheel : carController->WheelColliders())
        if (wheel && wheel->isGrounded())
            return true;
    return false;
}

void CarStopper::Update() {
    if (paralyzedTimer.InProgress())
        return;
    if (paralyzedTimer.Done())
        paralyzedTimer.Stop();
    if (!components || !body)
        return;
    if (components->driver) {
        stopping = false;
        stoped = false;
        return;
    }
    stopping = true;
    const float forwardSpeed = transform()->InverseTransformDirection(body->velocity()).z;
    if (std::fabs(forwardSpeed) < RestSpeed) {
        // Put to sleep only on its wheels: a car still falling into its place would hang in the air.
        if (stoped || !OnGround())
            return;
        if (carController)
            carController->Move(0, 0, 0, 0);
        if (motorbike)
            motorbike->Control(0, 0, 0, 0);
        stoped = true;
        body->SetVelocity(engine::Vector3::zero);
        body->Sleep();
    } else if (carController) {
        carController->Move(0, 0, 0, 1);
    } else if (motorbike) {
        motorbike->Control(0, 0, 1, 1);
    }
}

}  // namespace game
