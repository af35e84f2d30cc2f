// Registers the vehicles street types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterVehiclesStreetTypes();

}  // namespace game
