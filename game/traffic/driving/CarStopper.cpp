#include "game/traffic/driving/CarStopper.h"

#include <cmath>

#include "engine/core/Time.h"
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

// A car sent to sleep the moment a wheel touched would hang on springs that have not yet taken its weight
// (a parked car put down in its place stood some centimetres high until first driven).
bool CarStopper::StillOnItsSprings() {
    if (!carController)
        return OnGround();  // a motorbike rests once a wheel is down
    const bool still = OnGround() && body->velocity().magnitude() < SettleSpeed &&
                       body->angularVelocity().magnitude() < SettleSpeed;
    settledFor = still ? settledFor + engine::Time::deltaTime() : 0.0f;
    return settledFor >= SettleTime;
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
        settledFor = 0.0f;
        return;
    }
    stopping = true;
    const float forwardSpeed = transform()->InverseTransformDirection(body->velocity()).z;
    if (std::fabs(forwardSpeed) < RestSpeed) {
        // Put to sleep only on its wheels, a car settled on its springs: a car still falling or sinking
        // into its place would hang in the air. It holds on the handbrake meanwhile.
        if (stoped)
            return;
        if (!StillOnItsSprings()) {
            if (carController)
                carController->Move(0, 0, 0, 1);
            return;
        }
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
