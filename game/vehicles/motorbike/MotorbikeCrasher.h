// MotorbikeCrasher: throws a motorbike's rider off as a ragdoll, flying on with the bike's speed, on a hard
// hit: a sideways and lengthwise impulse above 5000 N·s, or 4000 from another vehicle.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody;
}

namespace game {

class VehicleComponents;

class MotorbikeCrasher : public engine::MonoBehaviour {
public:
    float commonCrashImpulse = 5000.0f;
    float vehicleCrashImpulse = 4000.0f;

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    static void Describe(engine::TypeBuilder<MotorbikeCrasher>& t);

private:
    engine::Ref<VehicleComponents> components;
    engine::Ref<engine::Rigidbody> body;
    engine::Vector3 lastVelocity;
};

}  // namespace game
