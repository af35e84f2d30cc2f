// MechDriver: seats a character on the mech (it shares the tank's parameter and sitting state). Stand-in: its
// kind's states and parameter are in place, but it does not start yet (Runnable is false): the per-frame walk
// through its get-in and get-out states comes with the mech's Part.
#pragma once

#include "game/core/animation/AnimatorState.h"
#include "game/core/services/NotImplementedError.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/vehicles/drivers/AbstractVehicleDriver.h"

namespace game {

class MechDriver : public AbstractVehicleDriver {
public:
    VehicleType GetVehicleType() const override { return VehicleType::Mech; }
    AnimatorState* GetSittingState() override {
        return animatorHandler ? &animatorHandler->SittingInTankState() : nullptr;
    }
    // Nobody is thrown out of the mech.
    AnimatorState* GetThrowOutDriverState() override {
        throw NotImplementedError("Player can not be throwed from a Mech");
    }
    bool GetUseVehicleParameter() const override { return animatorHandler && animatorHandler->UseTank(); }
    void SetUseVehicleParameter(bool useVehicle) override {
        if (animatorHandler)
            animatorHandler->SetUseTank(useVehicle);
    }
    bool Runnable(bool) override { return false; }
    // Its own way out comes with its Part; the base form would ask for the throw-out state.
    void Stop() override {}

    static void Describe(engine::TypeBuilder<MechDriver>& t) { t.Base<AbstractVehicleDriver>(); }
};

}  // namespace game
