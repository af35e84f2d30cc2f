// HitIndicatorScreen: the shared HUD object that shows from which direction the player, or the mech the
// player pilots, is being hurt. Each hit by a known aggressor takes the arrow already pointing at that
// aggressor, else the first free one, and every frame each busy arrow turns about the screen's centre by
// its aggressor's bearing relative to the view (height ignored).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/ui/hud/HitIndicator.h"

namespace game {

class Health;
class MechDriver;

class HitIndicatorScreen : public engine::MonoBehaviour {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    const std::vector<engine::Ref<HitIndicator>>& Indicators() const { return indicators; }

    // The bearing in degrees, signed about the world's up axis, from the horizontal view direction to
    // the horizontal offset from `from` to `to`.
    static float Bearing(const engine::Vector3& look, const engine::Vector3& from, const engine::Vector3& to);

private:
    void OnDamage(float damage, int damageType, engine::GameObject* aggressor);
    void OnMechRun();
    void OnMechStop();

    // Runtime state
    std::vector<engine::Ref<HitIndicator>> indicators;
    engine::Ref<Health> playerHealth;
    engine::Ref<MechDriver> mechDriver;
    engine::Ref<Health> vehicleHealth;
};

}  // namespace game
