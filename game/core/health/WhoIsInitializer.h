// WhoIsInitializer: rebuilds the collider classifier when its game scene is created.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class WhoIsInitializer : public engine::MonoBehaviour {
public:
    void Awake() override;
};

}  // namespace game
