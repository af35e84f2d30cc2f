/*
 * Watches an airborne board's vertical speed and calls the crasher once it has stayed near zero
 * for the whole delay. Sideways speed plays no part in the test.
 */
#include "game/vehicles/skateboard/SkateboardStuckManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/vehicles/skateboard/PlayerSkateboardController.h"
#include "game/vehicles/street/StreetVehicleCrasher.h"

namespace game {

using CustomUnityExtensions::GetComponentSafe;

void SkateboardStuckManager::Describe(engine::TypeBuilder<SkateboardStuckManager>& t) {
    engine::Field(t, "stuckSpeed", &SkateboardStuckManager::stuckSpeed);
    engine::Field(t, "stuckDelay", &SkateboardStuckManager::stuckDelay);
}

void SkateboardStuckManager::Awake() {
    engine::GameObject* o = gameObject();
    controller = GetComponentSafe<PlayerSkateboardController>(o);
    body = GetComponentSafe<engine::Rigidbody>(o);
    crasher = GetComponentSafe<StreetVehicleCrasher>(o);
}

void SkateboardStuckManager::Update() {
    // Stuck means neither rising nor falling: a board moving up or down even slowly is not.
    const bool stuck = controller && controller->InAir && body && std::fabs(body->velocity().y) < stuckSpeed;
    // Each frame that is not stuck restarts the countdown, so the top of a jump, where vertical
    // speed passes briefly through zero, does not throw the rider. Stopping the timer before the
    // crash lets a board that is still stuck begin a fresh delay on a later frame.
    if (stuck && stuckTimer.Done()) {
        stuckTimer.Stop();
        if (crasher)
            crasher->Crash();
    } else if (!(stuck && stuckTimer.Running())) {
        stuckTimer.Run(stuckDelay);
    }
}

}  // namespace game
