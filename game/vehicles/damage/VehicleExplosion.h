// VehicleExplosion: a vehicle's engine fire and explosion. So far only its presence, which tells a kick
// that the target is a vehicle; the fire and the wreck come with the vehicles.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class VehicleExplosion : public engine::MonoBehaviour {};

}  // namespace game
