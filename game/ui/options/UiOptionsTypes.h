// Registers the options screen's types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterUiOptionsTypes();

}  // namespace game
