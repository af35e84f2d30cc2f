// Registers the core settings types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterCoreSettingsTypes();

}  // namespace game
