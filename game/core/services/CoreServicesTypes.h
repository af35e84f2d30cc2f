// Registers the core services types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterCoreServicesTypes();

}  // namespace game
