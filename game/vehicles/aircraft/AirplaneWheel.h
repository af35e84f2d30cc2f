// AirplaneWheel: one wheel of an airplane's landing gear; grounded while ground lies within a metre of it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ProjectSettings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"

namespace game {

// Gives the flight model what it needs from one wheel: the wheel collider to set brake torque on,
// the collider to recognise wheel contacts in a crash, and a ground test. Awake has to run before
// these are of use, since it finds both colliders and builds the ground mask.
class AirplaneWheel : public engine::MonoBehaviour {
public:
    engine::WheelCollider* GetWheelCollider() const { return wheelCollider.get(); }
    engine::Collider* GetCollider() const { return collider.get(); }

    // Counts the ground colliders touching a sphere of radius 1 around the wheel. Four slots
    // suffice, as only "at least one" matters.
    bool IsGrounded() const {
        std::array<engine::Collider*, 4> found{};
        return engine::Physics::OverlapSphereNonAlloc(transform()->position(), 1.0f, found, layer,
                                                      engine::QueryTriggerInteraction::Ignore) > 0;
    }

    void Awake() override {
        collider = GetComponent<engine::Collider>();
        wheelCollider = GetComponent<engine::WheelCollider>();
        layer = static_cast<int>(engine::LayerMask::GetMask({"Ground"}).value);
    }

    static void Describe(engine::TypeBuilder<AirplaneWheel>&) {}

private:
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::WheelCollider> wheelCollider;
    // A bit mask of layers, not a layer index; at 0 it selects no layer, so the wheel does not
    // count as grounded before Awake.
    int layer = 0;
};

}  // namespace game
