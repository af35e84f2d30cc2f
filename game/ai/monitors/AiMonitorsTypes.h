// Registers the ai monitors types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterAiMonitorsTypes();

}  // namespace game
