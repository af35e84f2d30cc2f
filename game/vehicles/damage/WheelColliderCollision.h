// WheelColliderCollision: a wheel that dents what it rolls onto. On a trigger entering while its wheel
// collider touches the ground, when the other object is a deformable part, a ray from the wheel toward it
// (at most 5 m, default layers, triggers passed over) finds the point, and the part is dented there
// straight down by `force`. The engine's wheel has no shape: the wheel's object carries a trigger sphere
// of about its radius for the touches (on a vehicle's body it never meets its own vehicle).
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class DeformablePart;
class WheelCollider;
}  // namespace engine

namespace game {

class WheelColliderCollision : public engine::MonoBehaviour {
public:
    static constexpr float RayLength = 5.0f;

    // Editor-set
    float force = 0.3f;

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;

    static void Describe(engine::TypeBuilder<WheelColliderCollision>& t);

private:
    // Runtime state
    engine::Ref<engine::WheelCollider> wheelCollider;
    engine::Ref<engine::DeformablePart> lastPart;
};

}  // namespace game
