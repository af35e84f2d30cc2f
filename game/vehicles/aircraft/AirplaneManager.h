// AirplaneManager: an airplane's borders and crime reporting. Stand-in: only the component the vehicle hub
// points at; the airplane comes with the aircraft.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class AirplaneManager : public engine::MonoBehaviour {
public:
    static void Describe(engine::TypeBuilder<AirplaneManager>&) {}
};

}  // namespace game
