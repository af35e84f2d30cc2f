// SkateboardDriver: seats a character on a skateboard. Stand-in: its kind's states and parameter are
// in place, but it does not start yet (Runnable is false): the per-frame walk through its get-in and get-out
// states comes with a skateboard's Part.
#pragma once

#include "game/core/animation/AnimatorState.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/vehicles/drivers/AbstractVehicleDriver.h"

namespace game {

class SkateboardDriver : public AbstractVehicleDriver {
public:
    VehicleType GetVehicleType() const override { return VehicleType::Skateboard; }
    AnimatorState* GetSittingState() override {
        return animatorHandler ? &animatorHandler->SkateboardGroundedState() : nullptr;
    }
    AnimatorState* GetThrowOutDriverState() override {
        return animatorHandler ? &animatorHandler->ThrowOutSkateboardDriverState() : nullptr;
    }
    bool GetUseVehicleParameter() const override {
        return animatorHandler && animatorHandler->UseSkateboard();
    }
    void SetUseVehicleParameter(bool useVehicle) override {
        if (animatorHandler)
            animatorHandler->SetUseSkateboard(useVehicle);
    }
    bool Runnable(bool) override { return false; }

    static void Describe(engine::TypeBuilder<SkateboardDriver>& t) { t.Base<AbstractVehicleDriver>(); }
};

}  // namespace game
