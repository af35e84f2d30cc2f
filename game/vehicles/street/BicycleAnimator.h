// BicycleAnimator: spins a bicycle's wheels and pedals with its speed and turns its handlebars.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

class RotateObject;

class BicycleAnimator : public engine::MonoBehaviour {
public:
    float wheelDiameter = 0.5f;
    float pedalsRatio = 0.5f;
    engine::Ref<RotateObject> frontWheel;
    engine::Ref<RotateObject> backWheel;
    engine::Ref<RotateObject> pedals;
    engine::Ref<engine::Transform> handles;

    // Speed in metres per second, steer angle in degrees.
    void SetSpeed(float speed, float steerAngle);

    void Start() override;

    static void Describe(engine::TypeBuilder<BicycleAnimator>& t);

private:
    bool initialized = false;
};

}  // namespace game
