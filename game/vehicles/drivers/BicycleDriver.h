// BicycleDriver: seats a character on a bicycle. Stand-in: its kind's states and parameter are
// in place, but it does not start yet (Runnable is false): the per-frame walk through its get-in and get-out
// states comes with a bicycle's Part.
#pragma once

#include "game/core/animation/AnimatorState.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/vehicles/drivers/AbstractVehicleDriver.h"

namespace game {

class BicycleDriver : public AbstractVehicleDriver {
public:
    VehicleType GetVehicleType() const override { return VehicleType::Bicycle; }
    AnimatorState* GetSittingState() override {
        return animatorHandler ? &animatorHandler->SittingOnBicycleState() : nullptr;
    }
    AnimatorState* GetThrowOutDriverState() override {
        return animatorHandler ? &animatorHandler->ThrowOutBicycleDriverState() : nullptr;
    }
    bool GetUseVehicleParameter() const override { return animatorHandler && animatorHandler->UseBicycle(); }
    void SetUseVehicleParameter(bool useVehicle) override {
        if (animatorHandler)
            animatorHandler->SetUseBicycle(useVehicle);
    }
    bool Runnable(bool) override { return false; }

    static void Describe(engine::TypeBuilder<BicycleDriver>& t) { t.Base<AbstractVehicleDriver>(); }
};

}  // namespace game
