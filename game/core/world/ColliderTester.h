// ColliderTester: a debugging aid that logs the colliders entering and staying in its trigger.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ColliderTester : public engine::MonoBehaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
};

}  // namespace game
