// GyroboardDriver: seats a character on a gyroboard: the bicycle's walk without the pose blend or the
// mirrored mount, stepping on from the start of the get-on; his hands hold the handlebar when the board
// has one.
#pragma once

#include "game/vehicles/drivers/StreetVehicleDriver.h"

namespace game {

class GyroboardDriver : public StreetVehicleDriver {
public:
    VehicleType GetVehicleType() const override { return VehicleType::Gyroboard; }
    AnimatorState* GetSittingState() override;
    AnimatorState* GetThrowOutDriverState() override;
    bool GetUseVehicleParameter() const override;
    void SetUseVehicleParameter(bool useVehicle) override;

    void OnAnimatorIK(int layerIndex) override;

    static void Describe(engine::TypeBuilder<GyroboardDriver>& t) { t.Base<StreetVehicleDriver>(); }

protected:
    AnimatorState* GetOnState() override;
    AnimatorState* GetOffState() override;
};

}  // namespace game
