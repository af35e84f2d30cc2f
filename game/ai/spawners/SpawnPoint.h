// SpawnPoint: marks a spawn pose by its object's position and rotation.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

class SpawnPoint : public engine::MonoBehaviour {
public:
    engine::Vector3 Position() const { return transform()->position(); }

    static void Describe(engine::TypeBuilder<SpawnPoint>&) {}
};

}  // namespace game
