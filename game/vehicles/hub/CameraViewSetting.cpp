/*
 * Lists the camera settings for the data reader, each under a key that is the same as its member's
 * name.
 */
#include "game/vehicles/hub/CameraViewSetting.h"

#include "engine/core/Transform.h"
#include "engine/data/Field.h"

namespace game {

void CameraViewSetting::Describe(engine::TypeBuilder<CameraViewSetting>& t) {
    engine::Field(t, "cameraViews", &CameraViewSetting::cameraViews);
    engine::Field(t, "distance", &CameraViewSetting::distance);
    engine::Field(t, "height", &CameraViewSetting::height);
    engine::Field(t, "angle", &CameraViewSetting::angle);
}

}  // namespace game
