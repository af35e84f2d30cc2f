// Registers the traffic roads types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterTrafficRoadsTypes();

}  // namespace game
