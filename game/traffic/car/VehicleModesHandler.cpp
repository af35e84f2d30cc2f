/*
 * Turns one mode value into the enabled flags of the player control, the AI handler and the engine
 * sound. Both Awake and SetMode go through Initialize, so the mode can be set before Awake has
 * run.
 */
#include "game/traffic/car/VehicleModesHandler.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"

namespace game {

void VehicleModesHandler::Awake() {
    Initialize();
    // A SetMode call made before Awake has already replaced the editor's value in mode, so this
    // applies the later choice again and does not undo it.
    SetMode(mode);
}

void VehicleModesHandler::Initialize() {
    if (initialized)
        return;
    initialized = true;
    playerControl = GetComponent<IPlayerVehicleController>();
    aiModesHandler = GetComponentInChildren<AIVehicleModesHandler>(true);
    carAudio = GetComponent<CarAudio>();
}

void VehicleModesHandler::SetMode(VehicleMode newMode) {
    Initialize();
    mode = newMode;
    IPlayerVehicleController* player = playerControl.get();
    auto setPlayer = [&](bool on) {
        if (player)
            player->SetEnabled(on);
    };
    auto setAI = [&](bool on) {
        if (aiModesHandler)
            aiModesHandler->SetEnabled(on);
    };
    auto setAudio = [&](bool on) {
        if (carAudio)
            carAudio->SetEnabled(on);
    };
    switch (mode) {
        case VehicleMode::Empty:
            setPlayer(false);
            setAI(false);
            setAudio(false);
            break;
        case VehicleMode::Player:
            // The side that loses control is switched off before the other is switched on, so the
            // two are not enabled together during a change.
            setAI(false);
            setPlayer(true);
            setAudio(true);
            break;
        case VehicleMode::AI:
            setPlayer(false);
            setAI(true);
            setAudio(true);
            break;
    }
}

void VehicleModesHandler::Describe(engine::TypeBuilder<VehicleModesHandler>& t) {
    engine::Field(t, "mode", &VehicleModesHandler::mode);
}

}  // namespace game
