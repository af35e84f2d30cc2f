// Registers the traffic spawning types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterTrafficSpawningTypes();

}  // namespace game
