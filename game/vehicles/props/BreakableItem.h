// BreakableItem: a street prop that stays whole and comes loose when a vehicle hits it hard enough or an
// explosion pushes it: its kinematic rigid body turns dynamic, is knocked away and the prop disappears 30
// seconds later. Breaked is raised once, with the item, when it breaks.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/core/services/Event.h"

namespace engine {
class Collision;
}

namespace game {

class BreakableItem : public engine::MonoBehaviour {
public:
    // Momentum (kg m/s) a vehicle's hit must exceed.
    static constexpr float BreakMomentum = 4000.0f;
    static constexpr float DestroyTime = 30.0f;

    Event<BreakableItem*> Breaked;

    void OnCollisionEnter(const engine::Collision& collision) override;

    // Breaks the item with a continuous push of force x factor / 10, where the factor is the body's mass x
    // massModifier when massModifier is above 0, else 1.
    void DestroyByForce(const engine::Vector3& force, float massModifier);

    bool Broken() const { return broken; }

private:
    // Calls the subscribers once, then drops them.
    void RaiseBreaked();

    // Runtime state
    bool broken = false;
};

}  // namespace game
