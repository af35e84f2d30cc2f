// VehicleModesHandler: who controls a car or a motorbike: nobody, the player or the AI. It switches the
// player control, the AI modes handler (on an AI object below, when there is one) and the engine sound.
// The editor-set mode is applied when the vehicle is created.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/traffic/car/AIVehicleModesHandler.h"
#include "game/traffic/car/CarAudio.h"
#include "game/traffic/car/IPlayerVehicleController.h"
#include "game/traffic/car/VehicleMode.h"

namespace game {

class VehicleModesHandler : public engine::MonoBehaviour {
public:
    void SetMode(VehicleMode newMode);

    void Awake() override;

    static void Describe(engine::TypeBuilder<VehicleModesHandler>& t);

    VehicleMode mode = VehicleMode::Empty;

private:
    void Initialize();

    engine::Ref<IPlayerVehicleController> playerControl;
    engine::Ref<AIVehicleModesHandler> aiModesHandler;
    engine::Ref<CarAudio> carAudio;
    bool initialized = false;
};

}  // namespace game
