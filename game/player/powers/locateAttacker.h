// locateAttacker: an effect that draws its particles in from an attacker: the effect's object keeps looking
// at the attacker, and the particle system under it (the first child of its first child, turned a quarter
// round) emits on a sphere as wide as the distance to the attacker, its particles flying inward so that
// they come from the attacker's distance toward the effect.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class locateAttacker : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> attacker;

    void OnEnable() override;
    void Update() override;

    float Distance() const { return dist; }

    static void Describe(engine::TypeBuilder<locateAttacker>& t);

private:
    // Runtime state
    engine::Ref<engine::Transform> master;
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::Transform> attackerpos;
    float dist = 0.0f;
};

}  // namespace game
