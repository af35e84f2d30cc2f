// SkateboardAnimatorHandler: the skateboard's animation. Stand-in: only the component the vehicle hub
// points at; the board's animation comes with the skateboard.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class SkateboardAnimatorHandler : public engine::MonoBehaviour {
public:
    static void Describe(engine::TypeBuilder<SkateboardAnimatorHandler>&) {}
};

}  // namespace game
