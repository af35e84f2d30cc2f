// WreckDestroyer: removes a wreck 45 seconds after its first frame. A push received by name
// (AddForceVehicle) moves it along the player's forward direction.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class WreckDestroyer : public engine::MonoBehaviour {
public:
    static constexpr float Lifetime = 45.0f;

    void AddForceVehicle(float power);

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<WreckDestroyer>& t);

private:
    // Runtime state
    DurationTimer timer;
    engine::Ref<engine::Transform> player;
};

}  // namespace game
