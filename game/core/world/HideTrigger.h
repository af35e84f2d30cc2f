// HideTrigger: a one-shot hint that goes away when the player enters it, or at once when the tutorial is
// over (the preference "tutorial" holds 1).
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class HideTrigger : public engine::MonoBehaviour {
public:
    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
