// GameplayEffect: one marker effect handed out by the effects manager (the objective marker, the arrow
// over a vehicle, the mark over an NPC). It is placed, optionally attached to a moving object, shown with
// its particles playing, and later hidden and given back to its cache.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/core/services/Delegate.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class GameplayEffect : public engine::MonoBehaviour {
public:
    using ReturnCallback = Delegate<GameplayEffect*>;

    // Remembers the current parent as the one to come back to, collects the particle systems that are
    // active within the marker and keeps the callback that gives the marker back.
    void Initialize(ReturnCallback returnToCache);
    // Re-parents under `parent` when one is given (keeping the world placement), moves to the
    // position, shows the marker and plays its particles.
    void Activate(const engine::Vector3& position, engine::Transform* parent = nullptr);
    // Back under the original parent, particles stopped, hidden, and given back to its cache.
    void Deactivate();
    void SetActive(bool active);
    // Plays or stops every particle system that still exists.
    void ActivateParticles(bool active);

    engine::Transform* ParentOrginal() const { return parentOrginal.get(); }

private:
    // Runtime state
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    engine::Ref<engine::Transform> parentOrginal;
    ReturnCallback returnToCache;
};

}  // namespace game
