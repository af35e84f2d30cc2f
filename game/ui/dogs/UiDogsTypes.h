// Registers the dog shop's types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterUiDogsTypes();

}  // namespace game
