/*
 * Turns each frame's two-finger pinch into a local move.
 */
#include "game/core/world/PinchMove2.h"

#include "engine/input/Input.h"
#include "game/core/world/PinchGesture.h"

namespace game {

void PinchMove2::Update() {
    if (engine::Input::touchCount() != 2)
        return;
    // Fingers closing from 100 to 80 apart give 20; spreading gives a negative d and the opposite
    // move.
    const float d = PinchDelta(engine::Input::GetTouch(0), engine::Input::GetTouch(1));
    transform()->SetLocalPosition(transform()->localPosition() +
                                  engine::Vector3(d * sensitivityX, d * sensitivityY, d * sensitivityZ));
}

}  // namespace game
