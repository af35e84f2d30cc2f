// DeadTrigger: a deadly volume. The player or an enemy entering it is killed; anything else is destroyed
// when `destroy` is set.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class DeadTrigger : public engine::MonoBehaviour {
public:
    bool destroy = false;

    void OnTriggerEnter(engine::Collider* other) override;

    static void Describe(engine::TypeBuilder<DeadTrigger>& t);
};

}  // namespace game
