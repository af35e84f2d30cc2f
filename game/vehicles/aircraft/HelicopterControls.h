// HelicopterControls: moves the helicopter's body: a thrust in its own axes independent of its mass, a turn
// about its up axis, and the body kept level (the visible tilt is the tilt controller's).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody;
}

namespace game {

class HelicopterControls : public engine::MonoBehaviour {
public:
    float maxForce = 10.0f;
    float maxTorque = 10.0f;

    void Move(const engine::Vector3& direction, float turn);

    void Awake() override;

    static void Describe(engine::TypeBuilder<HelicopterControls>& t);

private:
    engine::Ref<engine::Rigidbody> _rigidbody;
};

}  // namespace game
