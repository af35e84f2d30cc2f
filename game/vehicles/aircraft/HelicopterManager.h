// HelicopterManager: a helicopter's own parts (rotor, health, ground check). Stand-in: only the component the
// vehicle hub points at; the helicopter comes with the aircraft.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class HelicopterManager : public engine::MonoBehaviour {
public:
    static void Describe(engine::TypeBuilder<HelicopterManager>&) {}
};

}  // namespace game
