// Registers the vehicles motorbike types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterVehiclesMotorbikeTypes();

}  // namespace game
