// KillScript: destroys its object deadTime seconds after it is created.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class KillScript : public engine::MonoBehaviour {
public:
    float deadTime = 0.0f;

    void Awake() override;

    static void Describe(engine::TypeBuilder<KillScript>& t);
};

}  // namespace game
