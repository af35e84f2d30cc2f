// PlayerTankController: feeds the player's pedals and steering to a tracked tank while its manager is
// active (the steering eased at 5 a second, as in a car).
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class TankController;
class TankManager;

class PlayerTankController : public engine::MonoBehaviour {
public:
    float HorizontalInput() const { return horizontalInput; }

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<PlayerTankController>&) {}

private:
    engine::Ref<TankController> tankController;
    engine::Ref<TankManager> tankManager;
    float horizontalInput = 0.0f;
};

}  // namespace game
