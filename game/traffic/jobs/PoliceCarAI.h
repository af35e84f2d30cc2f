// PoliceCarAI: the police car's AI work. Stand-in: only the component the vehicle hub points at; it comes
// with the car jobs.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class PoliceCarAI : public engine::MonoBehaviour {
public:
    static void Describe(engine::TypeBuilder<PoliceCarAI>&) {}
};

}  // namespace game
