// TankTowerDestroyEffect: on a tank wreck's first frame the turret is blown off: it takes the wreck's
// velocity, 15 m/s upward and a random sideways kick, leaves the wreck and is removed 12 s later.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Rigidbody;
}

namespace game {

class TankTowerDestroyEffect : public engine::MonoBehaviour {
public:
    static constexpr float TowerLifetime = 12.0f;

    engine::Ref<engine::Rigidbody> towerRigidbody;

    void Update() override;

    static void Describe(engine::TypeBuilder<TankTowerDestroyEffect>& t);
};

}  // namespace game
