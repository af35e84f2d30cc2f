// ManualVehicleController: passes the steering and pedal inputs a service-car script sets straight to the
// car in every physics step, unless the skid brake holds the car (full brake and handbrake).
#pragma once

#include "game/ai/framework/AbstractAIScript.h"
#include "game/traffic/car/IVehicleController.h"
#include "game/traffic/driving/SkidBrake.h"

namespace game {

class ManualVehicleController : public AbstractAIScript {
public:
    float VerticalInput = 0.0f;
    float HorizontalInput = 0.0f;

    void Awake() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<ManualVehicleController>&) {}

private:
    engine::Ref<IVehicleController> vehicleController;
    engine::Ref<SkidBrake> skidBrake;
};

}  // namespace game
