/*
 * The interpolation factor is smooth times the delta time: 10 times 0.02 covers 0.2 of the
 * remaining gap in one step, so the camera slows as it closes in.
 */
#include "game/player/cameras/HelicopterCamera.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/player/cameras/FollowCameraStep.h"

namespace game {

void HelicopterCamera::FixedUpdate() {
    FollowCameraStep(*transform(), targetPosition.get(), smooth * engine::Time::deltaTime());
}

void HelicopterCamera::Describe(engine::TypeBuilder<HelicopterCamera>& t) {
    engine::Field(t, "targetPosition", &HelicopterCamera::targetPosition);
    engine::Field(t, "smooth", &HelicopterCamera::smooth);
}

}  // namespace game
