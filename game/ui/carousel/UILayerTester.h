// UILayerTester: tells whether a touch lands on the world-space interface, by a short ray from the touch's
// place in front of the UI root into it, against colliders on the UI layer.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace game {

class UILayerTester : public engine::MonoBehaviour {
public:
    void Awake() override;

    bool CollideWithUI(const engine::Touch& touch) const;
    // Where the ray starts: the touch's offset from the screen centre, scaled by the root, half a unit in
    // front of it.
    engine::Vector3 CalculateRayPosition(const engine::Touch& touch) const;

    static void Describe(engine::TypeBuilder<UILayerTester>& t);

    // Runtime state
    engine::Ref<engine::Transform> uiRootTransform;
};

}  // namespace game
