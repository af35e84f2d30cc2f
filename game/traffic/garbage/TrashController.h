// TrashController: a piece of trash a garbage truck dropped; it clears itself away once the player is more
// than 50 metres from it.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class Health;

class TrashController : public engine::MonoBehaviour {
public:
    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<TrashController>&) {}

private:
    // Runtime state
    engine::Ref<Health> playerHealth;
};

}  // namespace game
