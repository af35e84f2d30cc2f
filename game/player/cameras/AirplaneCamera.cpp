#include "game/player/cameras/AirplaneCamera.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/player/cameras/FollowCameraStep.h"

namespace game {

void AirplaneCamera::FixedUpdate() {
    FollowCameraStep(*transform(), Target.get(), smooth * engine::Time::deltaTime());
}

void AirplaneCamera::Describe(engine::TypeBuilder<AirplaneCamera>& t) {
    engine::Field(t, "Target", &AirplaneCamera::Target);
    engine::Field(t, "smooth", &AirplaneCamera::smooth);
}

}  // namespace game
