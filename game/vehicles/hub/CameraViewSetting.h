// CameraViewSetting: how the cameras look at a vehicle: the orbit's distance and the height of its centre
// above the vehicle's origin, and the vehicle's own camera views.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class Transform;
}

namespace game {

struct CameraViewSetting {
    std::vector<engine::Ref<engine::Transform>> cameraViews;
    float distance = 5.0f;
    float height = 1.0f;
    float angle = 20.0f;

    static void Describe(engine::TypeBuilder<CameraViewSetting>& t);
};

}  // namespace game
