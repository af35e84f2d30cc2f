// Registers the vehicles mech types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterVehiclesMechTypes();

}  // namespace game
