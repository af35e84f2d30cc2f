// BikeDriver: seats a character on a motorbike, which the car machinery drives (control modes Player and
// AI). He walks to the handle on the left, swings on, and rides with his hands on the grips and his feet on
// the pegs; the player gets the vehicle camera and the Vehicle panel.
#pragma once

#include "game/vehicles/drivers/AbstractVehicleDriver.h"

namespace game {

class BikeDriver : public AbstractVehicleDriver {
public:
    // Fractions of the get-on and get-off after which the rider moves to the seat or the handle.
    static constexpr float MoveFraction = 0.4f;

    VehicleType GetVehicleType() const override { return VehicleType::Bike; }
    AnimatorState* GetSittingState() override;
    AnimatorState* GetThrowOutDriverState() override;
    bool GetUseVehicleParameter() const override;
    void SetUseVehicleParameter(bool useVehicle) override;
    void SetVehicled(bool vehicled, VehicleComponents* vehicleComponents1, bool fixRotation) override;

    void Update() override;
    void OnAnimatorIK(int layerIndex) override;
    // Animation event of the get-off clip; nothing to do.
    void OnGetOffBike() {}

    static void Describe(engine::TypeBuilder<BikeDriver>& t);
};

}  // namespace game
