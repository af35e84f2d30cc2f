// Registers every component and asset type of the game by name, so that data files can name them: the
// engine modules' lists and each game folder's own. Call it once before content is loaded (the
// application at start-up, the content check).
#pragma once

namespace game {

void RegisterTypes();

}  // namespace game
