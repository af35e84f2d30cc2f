// Registers the core localization types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterCoreLocalizationTypes();

}  // namespace game
