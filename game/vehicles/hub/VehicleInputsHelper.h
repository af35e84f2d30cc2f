// VehicleInputsHelper: the steering and pedal inputs shared by the player's vehicle controls: the
// on-screen steering and pedal buttons, or the "Horizontal" and "Vertical" axes in keyboard mode.
#pragma once

namespace game {

struct VehicleInputsHelper {
    VehicleInputsHelper() = delete;

    // Moves current toward -1 (left held; left wins), +1 (right held) or 0 at 5 per second of physics time.
    static float GetHorizonatalInput(float current);
    // +1 forward held, else -1 back held, else 0.
    static float GetVerticalInput();
};

}  // namespace game
