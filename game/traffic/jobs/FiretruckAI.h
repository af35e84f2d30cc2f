// FiretruckAI: an AI fire truck in traffic. Every 2 seconds it looks for a burning vehicle within 50 metres
// and drives to it with the siren on; within 15 metres it brakes, aims the turret at the fire and sprays
// until the fire is out, then drives on with the siren off.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class AIVehicleModesHandler;
class FireManager;
class FiresMonitor;
class SireneController;
class SkidBrake;
class TargettingVehicleController;
class VehicleModesHandler;
namespace Firetruck {
class Cannon;
class TankTowerControl;
}  // namespace Firetruck

class FiretruckAI : public engine::MonoBehaviour {
public:
    static constexpr float SearchInterval = 2.0f;
    static constexpr float SearchDistance = 50.0f;
    static constexpr float SprayDistance = 15.0f;
    static constexpr float BrakeTime = 5.0f;

    FireManager* TargetFire() const { return targetFire.get(); }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<FiretruckAI>& t);

    // Editor-set
    engine::Ref<SireneController> sirene;

private:
    engine::Ref<FireManager> targetFire;
    engine::Ref<VehicleModesHandler> vehicleModesHandler;
    engine::Ref<AIVehicleModesHandler> aiVehicleModesHandler;
    engine::Ref<TargettingVehicleController> targettingVehicleController;
    engine::Ref<SkidBrake> skidBrake;
    engine::Ref<Firetruck::TankTowerControl> towerControl;
    engine::Ref<Firetruck::Cannon> cannon;
    engine::Ref<FiresMonitor> firesMonitor;
    DurationTimer checkFiresTimer;
    bool targettingActivated = false;
};

}  // namespace game
