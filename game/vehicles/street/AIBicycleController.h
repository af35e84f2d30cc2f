// AIBicycleController: an NPC riding a bicycle: the gyroboard's roaming and chasing, with the wheels and
// pedals spun at the agent's speed and the handlebars turned with the yaw rate.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/vehicles/street/IFollowingVehicle.h"
#include "game/vehicles/street/StreetVehicleWander.h"

namespace game {

class BicycleAnimator;

class AIBicycleController : public engine::MonoBehaviour, public IFollowingVehicle {
public:
    // Degrees per second the drawn steering may change.
    static constexpr float SteerSpeed = 100.0f;

    bool FollowingPlayer() const override { return wander.FollowingPlayer(); }
    void SetFollowingPlayer(bool value) override { wander.SetFollowingPlayer(value, enabled()); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<AIBicycleController>&) {}

private:
    StreetVehicleWander wander;
    engine::Ref<BicycleAnimator> bicycleAnimator;
    float lastYAngle = 0.0f;
    float lastSteerAngle = 0.0f;
};

}  // namespace game
