// AIVehicleModesHandler: which AI controller drives the car: lane following with the road seeker
// (Common), driving to a target (Target) or direct commands (Manual). It lives on the car's AI object; the
// mode set while it is disabled is applied when it is next enabled, and disabling it stops the AI side.
#pragma once

#include "game/ai/framework/AbstractAIScript.h"
#include "game/traffic/car/AIVehicleMode.h"
#include "game/traffic/car/IVehicleController.h"
#include "game/traffic/driving/CurveVehicleController.h"
#include "game/traffic/driving/ManualVehicleController.h"
#include "game/traffic/driving/SkidBrake.h"
#include "game/traffic/driving/TargettingVehicleController.h"
#include "game/traffic/roads/RoadSeeker.h"

namespace game {

class AIVehicleModesHandler : public AbstractAIScript {
public:
    void SetMode(AIVehicleMode newMode);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<AIVehicleModesHandler>& t);

    AIVehicleMode mode = AIVehicleMode::Common;

private:
    void Initialize();
    IVehicleController* VehicleController() const;

    engine::Ref<CurveVehicleController> curveVehicleController;
    engine::Ref<TargettingVehicleController> targettingVehicleController;
    engine::Ref<RoadSeeker> roadSeeker;
    engine::Ref<SkidBrake> skidBrake;
    engine::Ref<ManualVehicleController> manualVehicleController;
    engine::Ref<IVehicleController> vehicleController;
    bool initialized = false;
};

}  // namespace game
