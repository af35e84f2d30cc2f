// Registers the core health types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterCoreHealthTypes();

}  // namespace game
