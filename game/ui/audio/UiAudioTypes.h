// Registers the UI audio types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterUiAudioTypes();

}  // namespace game
