// TankWheel: a drawn road wheel of a tracked tank: it stands where its wheel collider's wheel is (when it
// has one) and spins with its track's drawn rotation.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class WheelCollider;
}

namespace game {

class TankController;

class TankWheel : public engine::MonoBehaviour {
public:
    bool isLeft = true;
    // The drawn wheel it moves: its own object when left empty (a look's pivot otherwise).
    engine::Ref<engine::Transform> wheel;
    engine::Ref<TankController> tankController;
    engine::Ref<engine::WheelCollider> wheelCollider;
    // In the parent's frame.
    engine::Vector3 offset;

    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<TankWheel>& t);
};

}  // namespace game
