// HelicopterCamera: a smoothed follow camera for the helicopter: each physics step the camera eases toward
// its target's position and forward direction.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

class HelicopterCamera : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> targetPosition;
    float smooth = 10.0f;

    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<HelicopterCamera>& t);
};

}  // namespace game
