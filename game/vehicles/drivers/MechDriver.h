// MechDriver: seats the player in a mech (it shares the tank's parameter and sitting state) and hands it
// to the mech's manager until he leaves. Thrown out (its explosion), he also gets back the size the mech
// took from him.
#pragma once

#include "game/core/animation/AnimatorState.h"
#include "game/core/services/NotImplementedError.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/vehicles/drivers/SeatedVehicleDriver.h"

namespace game {

class MechManager;

class MechDriver : public SeatedVehicleDriver {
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
    bool Runnable(bool useTargetTrigger) override;
    bool Running() override;
    void Stop() override;
    void OnHandleKickOutOffVehicle(bool relocateCharacter, bool relocateForward) override;

    static void Describe(engine::TypeBuilder<MechDriver>& t) { t.Base<SeatedVehicleDriver>(); }

protected:
    void ActivateManager(VehicleComponents& vehicle) override;
    bool ManagerActive(const VehicleComponents& vehicle) const override;
    void DeactivateManager(VehicleComponents& vehicle) override;
    PanelType SeatedPanel() const override { return PanelType::Mech; }

private:
    MechManager* Manager() const;
};

}  // namespace game
