// Registers the vehicles tank types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterVehiclesTankTypes();

}  // namespace game
