// MechManager: the mech's own parts. Stand-in: only the component the vehicle hub points at; the mech comes
// with its Part.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class MechManager : public engine::MonoBehaviour {
public:
    static void Describe(engine::TypeBuilder<MechManager>&) {}
};

}  // namespace game
