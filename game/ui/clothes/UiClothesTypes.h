// Registers the ui clothes types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterUiClothesTypes();

}  // namespace game
