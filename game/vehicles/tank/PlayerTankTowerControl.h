// PlayerTankTowerControl: the water-cannon tank's gunner. While the player drives the tank its water turret
// follows his view and the cannon sprays while the minigun button is held; when he leaves, the turret
// holds still and the jet stops.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class TankManager;
namespace Firetruck {
class Cannon;
class TankTowerControl;
}  // namespace Firetruck

class PlayerTankTowerControl : public engine::MonoBehaviour {
public:
    void Awake() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<PlayerTankTowerControl>&) {}

private:
    engine::Ref<TankManager> tankManager;
    engine::Ref<Firetruck::TankTowerControl> towerControl;
    engine::Ref<Firetruck::Cannon> cannon;
};

}  // namespace game
