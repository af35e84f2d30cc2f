// Registers the vehicles parking types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterVehiclesParkingTypes();

}  // namespace game
