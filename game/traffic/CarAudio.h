// CarAudio: a car's engine sound, on while somebody drives the car. Stand-in: only the switch the control
// modes use; the sound by revs comes with the car audio.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class CarAudio : public engine::MonoBehaviour {};

}  // namespace game
