// HelicopterDriver: seats a character on a helicopter. Stand-in: its kind's states and parameter are
// in place, but it does not start yet (Runnable is false): the per-frame walk through its get-in and get-out
// states comes with a helicopter's Part.
#pragma once

#include "game/core/animation/AnimatorState.h"
#include "game/core/services/NotImplementedError.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/vehicles/drivers/AbstractVehicleDriver.h"

namespace game {

class HelicopterDriver : public AbstractVehicleDriver {
public:
    VehicleType GetVehicleType() const override { return VehicleType::Helicopter; }
    AnimatorState* GetSittingState() override {
        return animatorHandler ? &animatorHandler->SittingInHelicopterState() : nullptr;
    }
    // Nobody is thrown out of a helicopter.
    AnimatorState* GetThrowOutDriverState() override { throw NotImplementedError(); }
    bool GetUseVehicleParameter() const override {
        return animatorHandler && animatorHandler->UseHelicopter();
    }
    void SetUseVehicleParameter(bool useVehicle) override {
        if (animatorHandler)
            animatorHandler->SetUseHelicopter(useVehicle);
    }
    bool Runnable(bool) override { return false; }
    // Its own way out comes with its Part; the base form would ask for the throw-out state.
    void Stop() override {}
    // Whether the helicopter may set down here now; never until the helicopters come.
    virtual bool CanLand() const { return false; }

    static void Describe(engine::TypeBuilder<HelicopterDriver>& t) { t.Base<AbstractVehicleDriver>(); }
};

}  // namespace game
