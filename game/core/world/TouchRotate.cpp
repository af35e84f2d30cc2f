/*
 * Turns the object while one finger is down, by where that finger was.
 */
#include "game/core/world/TouchRotate.h"

#include "engine/input/Input.h"

namespace game {

void TouchRotate::Update() {
    if (engine::Input::touchCount() != 1)
        return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    // A previous position of (300, 400) gives 500, so a sensitivity of 0.01 adds 5.
    const float m = (touch.position - touch.deltaPosition).magnitude();
    transform()->SetLocalEulerAngles(transform()->localEulerAngles() +
                                     engine::Vector3(m * sensitivityX, m * sensitivityY, m * sensitivityZ));
}

}  // namespace game
