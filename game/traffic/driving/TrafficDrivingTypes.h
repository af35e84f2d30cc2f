// Registers the traffic driving types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterTrafficDrivingTypes();

}  // namespace game
