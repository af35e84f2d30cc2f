// Registers the ui carousel types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterUiCarouselTypes();

}  // namespace game
