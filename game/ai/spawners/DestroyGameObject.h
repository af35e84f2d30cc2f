// DestroyGameObject: the distance despawner of NPCs and traffic vehicles; its enabled switch turns the
// despawning on and off. Stand-in: the switch only; removing far objects comes with the spawners.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class DestroyGameObject : public engine::MonoBehaviour {
public:
    static void Describe(engine::TypeBuilder<DestroyGameObject>&) {}
};

}  // namespace game
