// Registers the vehicles props types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterVehiclesPropsTypes();

}  // namespace game
