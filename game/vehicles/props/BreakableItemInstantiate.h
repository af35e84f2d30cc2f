// BreakableItemInstantiate: a street prop that a hard vehicle hit, an explosion or the laser eyes replace by
// its broken template (the pieces), which is knocked away while the intact prop is destroyed. Breaked is
// raised once, with the prop, when it breaks. A heavy prop (tankObject) counts an impact's momentum one
// eighth. Without a Prefab the prop is never replaced.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/core/services/Event.h"

namespace engine {
class Collision;
}

namespace game {

class BreakableItemInstantiate : public engine::MonoBehaviour {
public:
    // Momentum (kg m/s) a vehicle's hit must exceed.
    static constexpr float BreakMomentum = 4000.0f;

    Event<BreakableItemInstantiate*> Breaked;

    bool tankObject = false;
    engine::Ref<engine::GameObject> Prefab;

    void OnCollisionEnter(const engine::Collision& collision) override;

    // Replaces the prop by its broken template; pieces that are breakable themselves pass the push on.
    void DestroyByForce(const engine::Vector3& force, float massModifier);
    void OnLaserDamage();

    bool Broken() const { return broken; }

    static void Describe(engine::TypeBuilder<BreakableItemInstantiate>& t);

private:
    // Replaces the prop, knocking the pieces along the view with momentum / 50.
    void Swap(float momentum);
    // The broken template at the prop's pose.
    engine::GameObject* MakeBroken();
    // Calls the subscribers once, then drops them.
    void RaiseBreaked();

    // Runtime state
    bool broken = false;
};

}  // namespace game
