// AimShot: the aim of a gun an NPC holds. Every AimLate seconds its muzzle turns to a point a metre above
// the current target of the holder's target provider (the player when the holder has none), and the gun
// spreads its shots 4 wider than it would in the player's hands. A gun held by the player switches it off.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

class ITargetManager;

class AimShot : public engine::MonoBehaviour {
public:
    float AimLate = 0.3f;

    void Start() override;
    void Update() override;

    engine::Transform* ProjectileOuter() const { return projectileOuter.get(); }

    static void Describe(engine::TypeBuilder<AimShot>& t);

private:
    // Runtime state
    float time = 0.0f;
    engine::Ref<engine::Transform> projectileOuter;
    engine::Ref<engine::GameObject> player;
    bool run = false;
    ITargetManager* targetManager = nullptr;
    engine::Ref<engine::Component> targetManagerComponent;  // keeps the provider's lifetime in view
};

}  // namespace game
