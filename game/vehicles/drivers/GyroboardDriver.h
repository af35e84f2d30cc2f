// GyroboardDriver: seats a character on a gyroboard. Stand-in: its kind's states and parameter are
// in place, but it does not start yet (Runnable is false): the per-frame walk through its get-in and get-out
// states comes with a gyroboard's Part.
#pragma once

#include "game/core/animation/AnimatorState.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/vehicles/drivers/AbstractVehicleDriver.h"

namespace game {

class GyroboardDriver : public AbstractVehicleDriver {
public:
    VehicleType GetVehicleType() const override { return VehicleType::Gyroboard; }
    AnimatorState* GetSittingState() override {
        return animatorHandler ? &animatorHandler->StandingOnGyroboardState() : nullptr;
    }
    AnimatorState* GetThrowOutDriverState() override {
        return animatorHandler ? &animatorHandler->ThrowOutGyroboardDriverState() : nullptr;
    }
    bool GetUseVehicleParameter() const override {
        return animatorHandler && animatorHandler->UseGyroboard();
    }
    void SetUseVehicleParameter(bool useVehicle) override {
        if (animatorHandler)
            animatorHandler->SetUseGyroboard(useVehicle);
    }
    bool Runnable(bool) override { return false; }

    static void Describe(engine::TypeBuilder<GyroboardDriver>& t) { t.Base<AbstractVehicleDriver>(); }
};

}  // namespace game
