// TouchDistanceController: how far the followed finger has moved since it landed, in screen pixels.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace game {

class TouchEventDispatcher;

class TouchDistanceController : public engine::MonoBehaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool Touched() const { return touched; }
    // Current minus touch-down position while touched, else zero.
    engine::Vector3 GetDistance() const;

    static void Describe(engine::TypeBuilder<TouchDistanceController>& t);

    // Runtime state
    engine::Ref<TouchEventDispatcher> touchEventDispatcher;
    engine::Vector3 touchDownPosition;
    engine::Vector3 currentTouchPosition;
    bool touched = false;

private:
    void OnTouchDown(const engine::Touch& touch);
    void OnTouchMove(const engine::Touch& touch);
    void OnTouchUp(const engine::Touch& touch);
};

}  // namespace game
