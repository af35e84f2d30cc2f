/*
 * Raises the object in world space by a clamped three-finger pinch.
 */
#include "game/core/world/PinchVerticalTranslation.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "game/core/world/PinchGesture.h"

namespace game {

void PinchVerticalTranslation::Update() {
    if (engine::Input::touchCount() != 3)
        return;
    const float d = PinchDelta(engine::Input::GetTouch(0), engine::Input::GetTouch(2));
    // At sensitivity 0.5 a pinch of 10 adds 5, one of 20 adds 8 and one of 0 adds 1.2.
    transform()->SetPosition(transform()->position() +
                             engine::Vector3(0.0f, engine::Mathf::Clamp(d * sensitivity, 1.2f, 8.0f), 0.0f));
}

}  // namespace game
