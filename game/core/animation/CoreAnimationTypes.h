// Registers the core animation types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterCoreAnimationTypes();

}  // namespace game
