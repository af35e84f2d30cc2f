// HelicopterDriver: seats the player in a helicopter and hands it to its manager; the vehicle button lands
// it where it can land (ground within reach below) and he gets out when the landing ends, so a flying
// helicopter is left only by landing. The helicopter panel asks CanLand to show that button.
#pragma once

#include "game/core/animation/AnimatorState.h"
#include "game/core/services/NotImplementedError.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/vehicles/drivers/SeatedVehicleDriver.h"

namespace game {

class HelicopterManager;

class HelicopterDriver : public SeatedVehicleDriver {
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
    // Lands when it can; nothing otherwise.
    void Stop() override;
    virtual bool CanLand() const;

    static void Describe(engine::TypeBuilder<HelicopterDriver>& t) { t.Base<SeatedVehicleDriver>(); }

protected:
    void ActivateManager(VehicleComponents& vehicle) override;
    bool ManagerActive(const VehicleComponents& vehicle) const override;
    bool LeavesAtHandle() const override { return false; }
    PanelType SeatedPanel() const override { return PanelType::Helicopter; }
    void ShowVehicleCamera(VehicleComponents& vehicle) override;

private:
    HelicopterManager* Manager() const;
};

}  // namespace game
