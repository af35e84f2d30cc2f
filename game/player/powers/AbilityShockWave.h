// AbilityShockWave: the hammer's shock wave. Its explosion and its visible effect wait under the owner;
// when it fires they go into the world at the hammer head and the blast starts at the owner's height.
#pragma once

#include "game/player/powers/Ability.h"

namespace game {

class ProgressiveExplosion;

class AbilityShockWave : public Ability {
public:
    ProgressiveExplosion* Explosion() const { return explosion.get(); }
    engine::Transform* Effect() const { return effect.get(); }

    static void Describe(engine::TypeBuilder<AbilityShockWave>& t);

protected:
    void OnInitialized() override;
    void OnActivated(const engine::Vector3& position) override;
    void OnDeactivated() override;

private:
    void Park();

    // Runtime state
    engine::Ref<ProgressiveExplosion> explosion;
    engine::Ref<engine::Transform> effect;
};

}  // namespace game
