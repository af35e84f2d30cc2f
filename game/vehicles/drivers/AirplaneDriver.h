// AirplaneDriver: seats the player in an airplane (it shares the tank's parameter and sitting state) and
// hands it to the airplane's manager until he leaves; his entering and leaving are told on the message hub
// with the airplane, for the border checker and the crime reporter.
#pragma once

#include "game/core/animation/AnimatorState.h"
#include "game/core/services/NotImplementedError.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/vehicles/drivers/SeatedVehicleDriver.h"

namespace game {

class AirplaneManager;

class AirplaneDriver : public SeatedVehicleDriver {
public:
    VehicleType GetVehicleType() const override { return VehicleType::Airplane; }
    AnimatorState* GetSittingState() override {
        return animatorHandler ? &animatorHandler->SittingInTankState() : nullptr;
    }
    // Nobody is thrown out of an airplane.
    AnimatorState* GetThrowOutDriverState() override {
        throw NotImplementedError("Player can not be thrown out from an Aircraft");
    }
    bool GetUseVehicleParameter() const override { return animatorHandler && animatorHandler->UseTank(); }
    void SetUseVehicleParameter(bool useVehicle) override {
        if (animatorHandler)
            animatorHandler->SetUseTank(useVehicle);
    }
    bool Runnable(bool useTargetTrigger) override;
    bool Running() override;
    void Stop() override;
    void SetVehicled(bool vehicled, VehicleComponents* vehicle, bool fixRotation) override;

    static void Describe(engine::TypeBuilder<AirplaneDriver>& t) { t.Base<SeatedVehicleDriver>(); }

protected:
    void ActivateManager(VehicleComponents& vehicle) override;
    bool ManagerActive(const VehicleComponents& vehicle) const override;
    void DeactivateManager(VehicleComponents& vehicle) override;
    bool LeavesWithVehicle() const override { return true; }
    PanelType SeatedPanel() const override { return PanelType::Airplane; }
    void ShowVehicleCamera(VehicleComponents& vehicle) override;
};

}  // namespace game
