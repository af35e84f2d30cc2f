// Registers the vehicles skateboard types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterVehiclesSkateboardTypes();

}  // namespace game
