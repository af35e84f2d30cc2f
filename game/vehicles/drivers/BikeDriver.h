// BikeDriver: seats a character on a motorbike. Stand-in: its kind's states and parameter are
// in place, but it does not start yet (Runnable is false): the per-frame walk through its get-in and get-out
// states comes with a motorbike's Part.
#pragma once

#include "game/core/animation/AnimatorState.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/vehicles/drivers/AbstractVehicleDriver.h"

namespace game {

class BikeDriver : public AbstractVehicleDriver {
public:
    VehicleType GetVehicleType() const override { return VehicleType::Bike; }
    AnimatorState* GetSittingState() override {
        return animatorHandler ? &animatorHandler->SittingOnBikeState() : nullptr;
    }
    AnimatorState* GetThrowOutDriverState() override {
        return animatorHandler ? &animatorHandler->ThrowOutBikeDriverState() : nullptr;
    }
    bool GetUseVehicleParameter() const override { return animatorHandler && animatorHandler->UseBike(); }
    void SetUseVehicleParameter(bool useVehicle) override {
        if (animatorHandler)
            animatorHandler->SetUseBike(useVehicle);
    }
    bool Runnable(bool) override { return false; }

    static void Describe(engine::TypeBuilder<BikeDriver>& t) { t.Base<AbstractVehicleDriver>(); }
};

}  // namespace game
