// Registers the traffic car types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterTrafficCarTypes();

}  // namespace game
