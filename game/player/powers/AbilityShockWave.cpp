/*
 * Moves two parts, the explosion and the effect, between the owner and the world. Park brings them
 * home inactive at the start and after each use; OnActivated detaches, shows and places them, then
 * fires the explosion.
 */
#include "game/player/powers/AbilityShockWave.h"

#include "game/player/powers/ProgressiveExplosion.h"

namespace game {

void AbilityShockWave::Describe(engine::TypeBuilder<AbilityShockWave>& t) {
    t.Base<Ability>();
}

void AbilityShockWave::OnInitialized() {
    // The base class has already deactivated this object, so the search has to include inactive
    // children.
    explosion = GetComponentInChildren<ProgressiveExplosion>(true);
    effect = transform()->Find("Effect");
    Park();
}

void AbilityShockWave::OnDeactivated() {
    Park();
}

void AbilityShockWave::Park() {
    engine::GameObject* owner = Owner();
    for (engine::Transform* part : {explosion ? explosion->transform() : nullptr, effect.get()}) {
        if (!part)
            continue;
        if (owner) {
            part->SetParent(owner->transform());
            part->SetPosition(owner->transform()->position());
        }
        part->gameObject()->SetActive(false);
    }
}

void AbilityShockWave::OnActivated(const engine::Vector3& position) {
    for (engine::Transform* part : {explosion ? explosion->transform() : nullptr, effect.get()}) {
        if (!part)
            continue;
        part->SetParent(nullptr);
        part->gameObject()->SetActive(true);
        part->SetPosition(position);
    }
    if (explosion) {
        // With the owner at height 0 and a hit at (3, 1.5, 2), the blast gets (3, 0, 2) while the
        // effect stays at 1.5.
        const float height = Owner() ? Owner()->transform()->position().y : position.y;
        explosion->Explode({position.x, height, position.z}, Owner());
    }
}

}  // namespace game
