// Sets the physics step to 1 / updatesPerSecond seconds at the scene's first frame.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class PhysicsUpdateRate : public engine::MonoBehaviour {
public:
    int updatesPerSecond = 60;

    void Start() override;
    static void Describe(engine::TypeBuilder<PhysicsUpdateRate>& t);
};

}  // namespace game
