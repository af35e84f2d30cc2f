// Registers the vehicles air traffic types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterVehiclesAirtrafficTypes();

}  // namespace game
