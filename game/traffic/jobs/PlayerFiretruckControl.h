// PlayerFiretruckControl: the player's water cannon. While he drives the fire truck the turret follows his
// view and the cannon sprays while the water button is held; when he leaves, the turret turns home and the
// jet stops.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class VehicleModesHandler;
namespace Firetruck {
class Cannon;
class TankTowerControl;
}  // namespace Firetruck

class PlayerFiretruckControl : public engine::MonoBehaviour {
public:
    void Awake() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<PlayerFiretruckControl>&) {}

private:
    engine::Ref<VehicleModesHandler> vehicleModesHandler;
    engine::Ref<Firetruck::TankTowerControl> towerControl;
    engine::Ref<Firetruck::Cannon> cannon;
};

}  // namespace game
