// Registers the vehicles aircraft types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterVehiclesAircraftTypes();

}  // namespace game
