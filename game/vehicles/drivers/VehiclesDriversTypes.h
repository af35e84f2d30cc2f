// Registers the vehicle drivers by name, so that data files can name them.
#pragma once

namespace game {

void RegisterVehiclesDriversTypes();

}  // namespace game
