// Registers the vehicles drivers types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterVehiclesDriversTypes();

}  // namespace game
