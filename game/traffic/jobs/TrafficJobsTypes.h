// Registers the traffic jobs types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterTrafficJobsTypes();

}  // namespace game
