// Registers the core quality types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterCoreQualityTypes();

}  // namespace game
