// BicycleDriver: seats a character on a bicycle. The approach goes to the handle on the side he comes
// from (a mirrored get-on from the right), the get-off always ends at the left handle; while riding his
// hands hold the handlebars and his feet the pedals.
#pragma once

#include "game/vehicles/drivers/StreetVehicleDriver.h"

namespace game {

class BicycleDriver : public StreetVehicleDriver {
public:
    // Fraction of the get-on after which the rider moves onto the saddle.
    static constexpr float SitMoveFraction = 0.4f;
    // Height of the feet above the pedals.
    static constexpr float FootAbovePedal = 0.05f;

    VehicleType GetVehicleType() const override { return VehicleType::Bicycle; }
    AnimatorState* GetSittingState() override;
    AnimatorState* GetThrowOutDriverState() override;
    bool GetUseVehicleParameter() const override;
    void SetUseVehicleParameter(bool useVehicle) override;

    void OnAnimatorIK(int layerIndex) override;
    // Animation event of the get-off clip; nothing to do.
    void OnGetOffBike() {}

    static void Describe(engine::TypeBuilder<BicycleDriver>& t);

protected:
    AnimatorState* GetOnState() override;
    AnimatorState* GetOffState() override;
    engine::Transform* ApproachTarget() override;
    float GetOnMoveFraction() const override { return SitMoveFraction; }
    void BeforePhases() override;
    void PrepareVehicle(VehicleComponents* vehicle) override;
};

}  // namespace game
