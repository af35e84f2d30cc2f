// RampTracker: which skatepark ramp the board rides (the VertRamp of the collider its wheel last touched),
// and how a jump off it goes: a vert jump straight up the wall when the board is high enough on it (higher
// still the faster it rolls into the wall), held between 0.2 and 0.5 m out from the coping while in the air.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/WheelTypes.h"
#include "game/vehicles/skateboard/VertJumpData.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class VertRamp;

class RampTracker : public engine::MonoBehaviour {
public:
    float minVertOffset = 0.2f;
    float maxVertOffset = 0.5f;
    // Speed into the wall (m/s) at which the vert threshold reaches this tracker's minVertY.
    float maxSpeed = 25.0f;
    float minVertY = 0.0f;

    // A valid wheel hit of this physics step.
    void MarkHit(const engine::WheelHit& hit);
    bool RampTracked() const { return ramp != nullptr; }
    VertRamp* Ramp() const { return ramp.get(); }
    // The board is higher than the tracked ramp's coping.
    bool IsAboveRamp() const;
    void Clear();
    engine::Vector3 GetVertAirPosition() const;
    VertJumpData ResolveJump();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<RampTracker>& t);

private:
    // The frame at the coping, facing along the wall's outward normal.
    void PlaceFrame();

    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::GameObject> helper;
    engine::WheelHit hit;
    engine::Ref<VertRamp> ramp;
    engine::Ref<engine::Collider> lastCollider;
};

}  // namespace game
