// SkateboardStuckManager: throws the rider off a board that hangs wedged in the air, neither rising nor
// falling, for a moment. On only while the player rides.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/services/DurationTimer.h"

namespace engine {
class Rigidbody;
}

namespace game {

class PlayerSkateboardController;
class StreetVehicleCrasher;

class SkateboardStuckManager : public engine::MonoBehaviour {
public:
    // Vertical speed (m/s, either way) below which an airborne board counts as stuck.
    float stuckSpeed = 0.01f;
    float stuckDelay = 0.3f;

    void Awake() override;
    void OnDisable() override { stuckTimer.Stop(); }
    void Update() override;

    static void Describe(engine::TypeBuilder<SkateboardStuckManager>& t);

private:
    engine::Ref<PlayerSkateboardController> controller;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<StreetVehicleCrasher> crasher;
    DurationTimer stuckTimer;
};

}  // namespace game
