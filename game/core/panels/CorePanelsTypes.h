// Registers the core panels types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterCorePanelsTypes();

}  // namespace game
