// LandfillController: a dump, a trigger area that only the player's garbage job opens. A garbage truck that
// drives into an open dump is told so, and whether it came nose first.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
class SphereCollider;
}  // namespace engine

namespace game {

class GarbageTruckManager;

class LandfillController : public engine::MonoBehaviour {
public:
    void ActivateEffect();
    void DeactivateEffect();
    bool Open() const;

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    static void Describe(engine::TypeBuilder<LandfillController>& t);

    // Editor-set: shown while the dump is open.
    engine::Ref<engine::GameObject> Effect;

private:
    // Runtime state
    engine::Ref<engine::SphereCollider> sphereCollider;
    engine::Ref<GarbageTruckManager> garbagetruckManager;
};

}  // namespace game
