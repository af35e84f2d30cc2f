// The vehicle scene with the keys of the controls of the vehicles only the player drives
// (pedals, steering and the mech's buttons), for the tank, mech and aircraft tests.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/touch/TouchInput.h"
#include "game/core/services/Layers.h"
#include "tests/game/vehicles/VehicleScene.h"

namespace vehicletest {

class SeatedVehicleScene : public VehicleScene {
protected:
    SeatedVehicleScene() {
        engine::TouchInput::SetKeyBindings(*engine::TouchKeyBindings::Parse(R"({
            "axes": {"HorizontalJoystick": {"negative": "a", "positive": "d"},
                     "VerticalJoystick": {"negative": "s", "positive": "w"}},
            "buttons": {"VehicleButton": ["f"], "VehicleForwardButton": ["w"], "VehicleBackButton": ["s"],
                        "SteerLeftButton": ["a"], "SteerRightButton": ["d"], "MechTechnologyButton": ["v"],
                        "MechFlyUpButton": ["u"], "MechFlyDownButton": ["n"], "TankRockets": ["j"]}})",
                                                                            "vehicle test bindings"));
        // The ground on the ground layer, named as the game names it: the mech's probe asks by name, the
        // helicopter's landing check by number.
        runtime.settings().SetLayerName(game::Layers::Ground, "Ground");
        ground->SetLayer(game::Layers::Ground);
    }

    // The player standing at the vehicle's handle, after the vehicle has settled.
    void PlayerAtHandle(engine::GameObject* vehicle) {
        Seconds(1);
        MakePlayer(AtHandle(Hub(vehicle)->handleTrigger), 90);
        Seconds(0.3f);
    }
    void Hold(engine::KeyCode key, float seconds) {
        Press(key);
        Seconds(seconds);
        Release(key);
        Step(kFrame);
    }
    void Tap(engine::KeyCode key) {
        Press(key);
        Step(kFrame);
        Release(key);
        Step(kFrame);
    }
    static float Yaw(const engine::Transform* t) {
        float yaw = t->eulerAngles().y;
        return yaw > 180.0f ? yaw - 360.0f : yaw;
    }
};

}  // namespace vehicletest
