// SkateboardDriver: puts a character on a skateboard. He steps on from behind the board, the board's own
// animator starts with him half a second after he reaches it, and he rides in any state tagged
// "ActiveSkateboard" (grounded, pushing, jumping, falling, landing), rising and sinking with the board's
// animation; he can step off only while rolling on the ground. The player gets the skateboard camera.
#pragma once

#include "game/core/services/DurationTimer.h"
#include "game/vehicles/drivers/StreetVehicleDriver.h"

namespace game {

class SkateboardDriver : public StreetVehicleDriver {
public:
    static constexpr const char* ActiveTag = "ActiveSkateboard";
    static constexpr float StartDelay = 0.5f;

    VehicleType GetVehicleType() const override { return VehicleType::Skateboard; }
    AnimatorState* GetSittingState() override;
    AnimatorState* GetThrowOutDriverState() override;
    bool GetUseVehicleParameter() const override;
    void SetUseVehicleParameter(bool useVehicle) override;
    // Any riding state of the base layer.
    bool SittingIn() override;

    void Start() override;
    void OnAnimatorMove() override;

    static void Describe(engine::TypeBuilder<SkateboardDriver>& t) { t.Base<StreetVehicleDriver>(); }

protected:
    AnimatorState* GetOnState() override;
    AnimatorState* GetOffState() override;
    bool ParksOnApproach() const override { return false; }
    void OnArrivedAtHandle() override;
    void WhileGettingOn() override;
    void ShowRidingCamera() override;

private:
    DurationTimer startSkateboardTimer;
};

}  // namespace game
