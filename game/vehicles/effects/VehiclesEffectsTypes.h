// Registers the vehicles effects types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterVehiclesEffectsTypes();

}  // namespace game
