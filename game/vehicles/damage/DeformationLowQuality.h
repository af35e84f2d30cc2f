// DeformationLowQuality: the crash damage of vehicles below the highest graphics quality, which only knows
// being run over by a tank: the trigger object named "tankSquashArea" kills the occupants, removes the
// handles, flattens the vehicle to `yScaleSquashed` at once and, unless it is a wreck, squashes its health
// one second later. It happens once.
#pragma once

#include "engine/core/Coroutine.h"
#include "game/vehicles/damage/VehicleDeformationBase.h"

namespace game {

class DeformationLowQuality : public VehicleDeformationBase {
public:
    static constexpr float SquashDelay = 1.0f;

    // Editor-set
    bool isWreck = false;
    float yScaleSquashed = 0.5f;

    void OnTriggerEnter(engine::Collider* other) override;

    static void Describe(engine::TypeBuilder<DeformationLowQuality>& t);

private:
    engine::IEnumerator SquashLater();
};

}  // namespace game
