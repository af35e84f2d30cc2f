// WreckHelper: on a tank's wreck, what the wreck camera watches after the explosion. The explosion gives
// the wreck the destroyed tank's turret and camera turn (FixTankTower); 1.2 s into the wreck camera the
// player's camera comes back, and the on-foot panel replaces the tank panel.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class CameraManager;
class PanelsManager;

class WreckHelper : public engine::MonoBehaviour {
public:
    static constexpr float PlayerCameraDelay = 1.2f;

    engine::Ref<engine::Transform> cameraTarget;
    engine::Ref<engine::Transform> tankTower;

    void FixTankTower(const engine::Transform* fromCameraTarget, const engine::Transform* fromTankTower);

    void Update() override;

    static void Describe(engine::TypeBuilder<WreckHelper>& t);

private:
    // Runtime state
    engine::Ref<CameraManager> cameraManager;
    engine::Ref<PanelsManager> panelsManager;
    DurationTimer playerCameraTimer;
};

}  // namespace game
