// Registers every type of game/vehicles by name; each theme folder lists its own.
#pragma once

namespace game {

void RegisterVehiclesTypes();

}  // namespace game
