/*
 * Update shows the angle before advancing it; 359 plus a 0.1 s step makes 368.3, which wraps to
 * 8.3.
 */
#include "game/core/world/TowerRadar.h"

#include "engine/core/Time.h"

namespace game {

void TowerRadar::Update() {
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, angle, 0.0f));
    angle += engine::Time::deltaTime() * DegreesPerSecond;
    if (angle >= 360.0f)
        angle -= 360.0f;
}

}  // namespace game
