// Registers the vehicles damage types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterVehiclesDamageTypes();

}  // namespace game
