// TankDriver: seats the player in a tank and hands it to the tank's manager until he leaves; the tank panel
// reads which weapons the tank carries.
#pragma once

#include "game/core/animation/AnimatorState.h"
#include "game/core/services/NotImplementedError.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/vehicles/drivers/SeatedVehicleDriver.h"

namespace game {

class TankManager;

class TankDriver : public SeatedVehicleDriver {
public:
    VehicleType GetVehicleType() const override { return VehicleType::Tank; }
    AnimatorState* GetSittingState() override {
        return animatorHandler ? &animatorHandler->SittingInTankState() : nullptr;
    }
    // Nobody is thrown out of a tank.
    AnimatorState* GetThrowOutDriverState() override { throw NotImplementedError(); }
    bool GetUseVehicleParameter() const override { return animatorHandler && animatorHandler->UseTank(); }
    void SetUseVehicleParameter(bool useVehicle) override {
        if (animatorHandler)
            animatorHandler->SetUseTank(useVehicle);
    }
    // Switches the tank's manager off; the character leaves on the next frame.
    void Stop() override;
    bool HasMinigun() const;
    bool HasRockets() const;

    static void Describe(engine::TypeBuilder<TankDriver>& t) { t.Base<SeatedVehicleDriver>(); }

protected:
    void ActivateManager(VehicleComponents& vehicle) override;
    bool ManagerActive(const VehicleComponents& vehicle) const override;
    void DeactivateManager(VehicleComponents& vehicle) override;
    PanelType SeatedPanel() const override { return PanelType::Tank; }

private:
    TankManager* Manager() const;
};

}  // namespace game
