// Registers the vehicles hub types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterVehiclesHubTypes();

}  // namespace game
